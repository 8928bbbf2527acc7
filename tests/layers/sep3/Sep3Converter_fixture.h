#pragma once

#include "core/collections/TStringList.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "dictionaries/TK_Dictionary.h"
#include "layers/convert/TK_SvzCodeTransformer.h"
#include "layers/sep3/SV_LayerStatistics.h"
#include "layers/sep3/SepKolvexTreeConverter.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_Table.h"
#include "tests/dictionaries/Dictionaries_fixture.h"
#include "tests/layers/sep3/Sep3Dictionaries_fixture.h"

#include <QtCore/QStringList>

#include <memory>
#include <ostream>
#include <vector>

// Shared by the fixtures that print texts; whichever comes first defines it.
#ifndef KOLVEX_TEST_QSTRING_PRINTTO
#define KOLVEX_TEST_QSTRING_PRINTTO
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
#endif

// The converter over the synthetic SEP3 dictionaries of Sep3Dictionaries_fixture.h, registered
// while a test runs, with the fixture's tree, statistic and layer-text transformer.
class Sep3ConverterFixture : public DictionaryFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A converter over the fixture's tree, statistic and transformer (none without one), and
    // the given options.
    std::unique_ptr<TSEP3TreeConverter> NewConverter(bool WithTransformer = true,
                                                     TKClass_ObjectConvertOptions* Options = nullptr,
                                                     bool WithInterpretation = false);
    // A tree of the text for the dictionary, parsed as a main layer.
    TKOwned<TKolvexTreeSEP3> Parse(const QString& text, const QString& dictionary = QStringLiteral("S3PETRO"));
    // A converter for the field whose tree holds the text (a sub-layer when asked) in a layer from
    // 2 to 4 m, the splitter holding the text as the entry points leave it.
    std::unique_ptr<TSEP3TreeConverter> ConverterOn(const QString& text, const QString& descriptor,
                                                    TKClass_ObjectConvertOptions* Options = nullptr,
                                                    bool SubLayer = false, bool WithInterpretation = false);
    // The fixture's tree written as a code string.
    QString Written() const;
    // A record with the fields 0 to 13 of a layer table.
    TKClass_Record* NewLayerRecord(const QStringList& values);
    static QStringList TextsOf(const TStringList& list);

    TKOwned<TKolvexTreeSEP3> Tree;
    TLayerStatistic Statistic;

private:
    std::unique_ptr<TSep3FixtureDictionaries> FDictionaries;
    TKOwned<TKClass_Table> FLayerTable;
};
