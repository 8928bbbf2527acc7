#include "config/frames/KolvexConfigFrames.h"
#include "config/frames/TKFRM_InputMaskRegistrationItem.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "ui/forms/UiContext.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/TK_StringResources.h"
#include "ui/grid/KolvexCxGridTexts.h"

#include <iterator>

namespace KolvexConfigFrames_impl {
namespace {

constexpr TKolvexGridTextAssignment kAssignments[] = {
#include "config/GridTextAssignments.inc"
};
static_assert(std::size(kAssignments) == 186, "the grid texts are 186 assignments");

// The message of the word for the end of the month, behind which the configuration's words go.
constexpr quint16 kMsgEndOfMonthWord = 1698;
constexpr const char* kConfigurationWords[] = {"Ostern", "Himmelfahrt", "Pfingsten", "Kolvex", "jd"};

qint32 languageHandlerKey = -1;

} // namespace
} // namespace KolvexConfigFrames_impl

std::span<const TKolvexGridTextAssignment> KolvexGridTextAssignments()
{
    return KolvexConfigFrames_impl::kAssignments;
}

QString GridTextAssignmentText(const TKolvexGridTextAssignment& assignment)
{
    const QStringView form(assignment.Form);
    if (form == u"dots")
        return GetResMessageDots(assignment.MessageID);
    if (form == u"parenthesized")
        return GetResMessageParenthesized(assignment.MessageID);
    if (form == u"angled")
        return GetResMessageAngled(assignment.MessageID);
    if (form == u"dotsparenthesized")
        return u'(' + GetResMessageDots(assignment.MessageID) + u')';
    return GetResMessage(assignment.MessageID);
}

bool InsertSmartDateWords(QString& Pattern)
{
    using namespace KolvexConfigFrames_impl;
    const QString endOfMonth = u'|' + KolvexCxDateWordPatternEntry(GetResMessage(kMsgEndOfMonthWord));
    const qsizetype found = Pattern.indexOf(endOfMonth);
    if (found < 0)
        return false;
    QString words;
    for (const char* word : kConfigurationWords)
        words += u'|' + KolvexCxDateWordPatternEntry(QString::fromLatin1(word));
    Pattern.insert(found + endOfMonth.size(), words);
    return true;
}

void LocalizeGridResourceStrings()
{
    using namespace KolvexConfigFrames_impl;
    // 1. The texts, in the order of the assignments.
    for (const TKolvexGridTextAssignment& assignment : kAssignments) {
        TKolvexCxGridText id = kcgt_Count;
        if (FindKolvexCxGridText(QString::fromUtf16(assignment.Key), id))
            SetKolvexCxGridText(id, GridTextAssignmentText(assignment));
    }
    // 2. The word pattern built again from the texts just assigned.
    KolvexCxRebuildDateWordPattern();
    QString pattern = KolvexCxDateWordPattern();
    // 3. The configuration's words behind the word for the end of the month.
    if (InsertSmartDateWords(pattern))
        SetKolvexCxDateWordPattern(pattern);
}

void StartConfigFrames()
{
    using namespace KolvexConfigFrames_impl;
    SetKolvexCxDateWordHook(&SmartDateWord);
    // The frame-class table pairs the registration items with this frame by its name.
    RegisterFrameClassName(FrameClassOf<TKFRM_InputMaskRegistrationItem>());
    LocalizeGridResourceStrings();
    if (languageHandlerKey < 0)
        languageHandlerKey = AddLanguageChangedHandler([] { LocalizeGridResourceStrings(); });
}

void StopConfigFrames()
{
    using namespace KolvexConfigFrames_impl;
    if (languageHandlerKey >= 0)
        RemoveLanguageChangedHandler(languageHandlerKey);
    languageHandlerKey = -1;
    SetKolvexCxDateWordHook({});
}

void RegisterConfigFramesStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_UserInterface, QStringLiteral("configuration frames"), [] {
        UiContext::Get().SetLongHelpShortCutGetter([] {
            const TKClass_KolvexConfig* config = ProgramConfig();
            return static_cast<quint16>(config ? config->GetConfigSystem()->LongHelpShortCut() : 112);
        });
        StartConfigFrames();
    }, &StopConfigFrames);
}
