// The full check of a coded layer text of 5,000 lines of ten fields (four with dictionaries, two
// of them SEP3), against the raw baseline of validating the same field texts directly through
// the dictionary registration in a loop, timed in the same iteration: counter
// "vs_validation" (target at most 1.3). And loading that text into the shown editor with
// highlighting and painting it once, against QPlainTextEdit::setPlainText and one paint of the
// same text: counter "vs_set_plain_text" (target at most 2).

#include "bench/BenchApplication.h"
#include "bench/support/BenchClock.h"
#include "bench/support/BenchSmoke.h"
#include "layers/editor/SynLayerEdit.h"

#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_TableStructure.h"

#include <benchmark/benchmark.h>

#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPlainTextEdit>

#include <chrono>

namespace {

// Measures the full check and the loading of one generated layer text, each against a plain
// counterpart timed right after it in the same iteration. Both benchmarks share a fixture that is
// made at first use and installs its own dictionary registration for as long as it lives. The
// check takes the text as separate lines, while the editors take it joined. Loading also needs the
// application object before the first widget is created.
const int kLines = BenchSize(5000, 300);

void ensureApplication()
{
    EnsureBenchApplication("bench_layer_text_editor");
}

// Returns every code unchanged and does no recoding, so the dictionary itself adds next to nothing
// to the measured check.
class TBenchDictionary final : public IKolvexDictionary {
public:
    QString TRANSLATE_Content(const QString& codeText, qint32, qint32, bool, TTranslateOptions,
                              TTranslateTextKind) override
    {
        return codeText;
    }
    qint32 PARAMS_GetBreakProzent() override { return 0; }
    bool UseRecode() override { return false; }
};

// Every code of a text separated by "," must be known.
class TBenchRegistration final : public IKolvexDictionaryRegistration {
public:
    TBenchRegistration()
    {
        // Known codes are c0 to c399. The fixture takes its code numbers modulo 400, so each code
        // it writes is found; changing one number requires changing the other.
        for (int i = 0; i < 400; ++i)
            Codes.insert(QStringLiteral("c%1").arg(i));
    }
    IKolvexDictionary* GetDictionaryByDescriptor(const QString& descriptor) override
    {
        // All descriptors starting with S or D share one dictionary, which stays owned by this
        // object; others get null.
        return descriptor.startsWith(u'S') || descriptor.startsWith(u'D') ? &Dictionary : nullptr;
    }
    bool IsSEP3Dictionary(const QString& descriptor) override { return descriptor.startsWith(u'S'); }
    bool ValidateDictionary(TVAL_InpFldType, const QString& text, TTK_ValidInfo& info) override
    {
        // Stops at the first unknown code: "c5,x" fails at "x". An empty text splits into one
        // empty code and is refused as well. On success info stays untouched, so the caller has to
        // pass a fresh one.
        for (const QStringView code : QStringView(text).split(u',')) {
            if (!Codes.contains(code.toString())) {
                info.IsValid = false;
                info.ErrorNumber = 1866;
                return false;
            }
        }
        return true;
    }
    TBenchDictionary Dictionary;
    QSet<QString> Codes;
};

struct TFixture {
    TFixture()
    {
        Main = TK_Kolvex::CreateRoot<TKClass_TableStructure>();
        TKClass_FieldDefs* defs = Main->FieldDefs();
        // The depth is the first field of the structure, as it is the first part of each line
        // below; F0 to F8 follow in the same order.
        defs->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 8, 2);
        // Nine entries for F0 to F8. The first four name dictionaries, which the test f < 4 below
        // has to match.
        const char* dictionaries[] = {"S3PETRO", "S3GENES", "DFARBE", "DZUSAT", "", "", "", "", ""};
        for (int f = 0; f < 9; ++f) {
            TKClass_FieldDef* def = defs->AddField(QStringLiteral("F%1").arg(f), QStringLiteral("C"), 80, 0);
            def->SetField_Dic(QString::fromLatin1(dictionaries[f]));
            def->SetDictionaryInputType(TVQK_Multi);
        }
        for (int l = 0; l < kLines; ++l) {
            QStringList fields{QString::number(0.5 + l * 0.5, 'f', 2)};
            for (int f = 0; f < 9; ++f) {
                const QString value = f < 4 ? QStringLiteral("c%1,c%2,c%3").arg((l + f) % 400).arg((l * 7 + f) % 400).arg((l * 13) % 400)
                                            : QStringLiteral("free text %1").arg(l);
                fields << value;
                // Only the dictionary fields are collected for the baseline, four per line, which
                // makes 20,000 texts in the full run.
                if (f < 4)
                    Validated.append(value);
            }
            Lines.append(fields.join(u'/'));
        }
        Text = Lines.join(u'\n');
        FPrevious = InstallKolvexDictionaryRegistration(&Registration);
    }
    // The previous registration is put back before the members are destroyed, so no pointer to the
    // dead Registration stays installed.
    ~TFixture() { InstallKolvexDictionaryRegistration(FPrevious); }

    TBenchRegistration Registration;
    TKOwned<TKClass_TableStructure> Main;
    QStringList Lines;
    QStringList Validated;
    QString Text;

private:
    IKolvexDictionaryRegistration* FPrevious = nullptr;
};

TFixture& fixture()
{
    static TFixture made;
    return made;
}

using Clock = TBenchThreadClock;

void BM_FullCheck(benchmark::State& state)
{
    TFixture& f = fixture();
    TKolvexLayerTextDictionaryCheck check;
    double checking = 0;
    double baseline = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const TLayerTextCheckResult result =
            LayerTextFullCheck(f.Lines, *f.Main, nullptr, false, nullptr, check, u'.');
        benchmark::DoNotOptimize(result.ErrorNumber);
        const auto middle = Clock::now();
        int failures = 0;
        for (const QString& text : f.Validated) {
            TTK_ValidInfo info;
            // The registration above does not read this descriptor; its result depends on the text
            // alone.
            info.FieldDictionary = QStringLiteral("S3PETRO");
            info.LayerFieldData = text;
            if (!f.Registration.ValidateDictionary(TVQC_Multi, text, info))
                ++failures;
        }
        benchmark::DoNotOptimize(failures);
        const auto end = Clock::now();
        checking += std::chrono::duration<double>(middle - start).count();
        baseline += std::chrono::duration<double>(end - middle).count();
        // The generated codes are all known, so an error means that the check did not do the work
        // to be compared.
        if (result.ErrorNumber != 0)
            state.SkipWithError("the text should pass");
    }
    state.counters["vs_validation"] = baseline > 0 ? checking / baseline : 0;
}
BENCHMARK(BM_FullCheck)->Unit(benchmark::kMillisecond);

// Both editors are shown and painted once after loading: the editor colours the lines it shows
// when it paints them.
void BM_Load(benchmark::State& state)
{
    ensureApplication();
    TFixture& f = fixture();
    // Created without a parent, so no other widget deletes it; this function does so at its end.
    TSynLayerEdit* edit = TSynLayerEdit::CreateKolvex(nullptr, true);
    QPlainTextEdit plain;
    // Both widgets get the same font, size and wrap mode, so that they lay out and paint a
    // comparable number of lines.
    for (QPlainTextEdit* widget : {static_cast<QPlainTextEdit*>(edit), &plain}) {
        widget->setLineWrapMode(QPlainTextEdit::NoWrap);
        widget->setFont(edit->font());
        widget->resize(900, 700);
        widget->show();
    }
    // Handles the events from showing the widgets now, so that the first iteration does not pay
    // for them.
    QApplication::processEvents();
    double loading = 0;
    double baseline = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        edit->setPlainText(f.Text);
        // repaint() paints at once, whereas update() would only queue the painting and move it out
        // of the timed span.
        edit->viewport()->repaint();
        const auto middle = Clock::now();
        plain.setPlainText(f.Text);
        plain.viewport()->repaint();
        const auto end = Clock::now();
        loading += std::chrono::duration<double>(middle - start).count();
        baseline += std::chrono::duration<double>(end - middle).count();
        // Events left over from both loads are handled here, after the last clock reading.
        QApplication::processEvents();
    }
    state.counters["vs_set_plain_text"] = baseline > 0 ? loading / baseline : 0;
    delete edit;
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

} // namespace
