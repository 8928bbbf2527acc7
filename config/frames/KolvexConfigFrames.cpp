#include "config/frames/KolvexConfigFrames.h"

#include "config/TK_HTTP.h"
#include "config/frames/Meth_loctype_install_update.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "config/frames/TDlg_Sys_ObjectTypeWeb.h"
#include "config/TK_ObjectTypeInstall.h"
#include "ui/forms/KolvexServices.h"
#include "config/frames/TKFRM_InputMaskRegistrationItem.h"
#include "config/frames/TKFRM_InputPropertiesValues.h"
#include "config/frames/TKFRM_InputProperty.h"
#include "config/frames/TKFRM_InputPropertyDependence.h"
#include "config/frames/TKFRM_InputPropertyFileName.h"
#include "config/frames/TKFRM_InputPropertyNumeric.h"
#include "config/frames/TKFRM_InputPropertyString.h"
#include "config/frames/TKFRM_BuildUpdate.h"
#include "config/frames/TKFRM_KolvexUser.h"
#include "config/frames/TKFRM_KolvexUserWGISConfig.h"
#include "config/frames/TKFRM_ObjectConversion.h"
#include "config/frames/TKFRM_ObjectConvertOptions.h"
#include "config/frames/TKFRM_ObjectType.h"
#include "config/frames/TKFRM_QVC_PaperSizes.h"
#include "config/frames/TKFRM_Update.h"
#include "config/frames/TKFRM_UpdateAction.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_PaperSizes.h"
#include "ui/forms/UiContext.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/TK_StringResources.h"
#include "ui/grid/KolvexCxGridTexts.h"

#include <iterator>
#include <memory>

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

QList<TK3PropertyFrameClass> ConfigFrameClasses()
{
    return {
        FrameClassOf<TKFRM_InputProperty>(),
        FrameClassOf<TKFRM_InputPropertyNumeric>(),
        FrameClassOf<TKFRM_InputPropertyString>(),
        FrameClassOf<TKFRM_InputPropertyFileName>(),
        FrameClassOf<TKFRM_InputPropertyDependence>(),
        FrameClassOf<TKFRM_InputPropertyValue>(),
        FrameClassOf<TKFRM_InputPropertiesValues>(),
        FrameClassOf<TKFRM_KolvexUser>(),
        FrameClassOf<TKFRM_KolvexUserWGISConfig>(),
        FrameClassOf<TKFRM_ObjectConversion>(),
        FrameClassOf<TKFRM_ObjectConvertOptions>(),
        FrameClassOf<TKFRM_ObjectType>(),
        FrameClassOf<TKFRM_QVC_PaperSizes>(),
        FrameClassOf<TKFRM_Update>(),
        FrameClassOf<TKFRM_BuildUpdate>(),
        FrameClassOf<TKFRM_UpdateAction>(),
    };
}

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
    for (TK3PropertyFrameClass frame : ConfigFrameClasses())
        RegisterFrameClassName(frame);
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKFrame_QVC_PaperSizes>());
    // The proxy settings of the user settings have no stream id: the table finds their frame by
    // this name.
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKClass_HTTP_ProxyConfig>());
    // A missing object type is offered for download; installed types refresh the system tree.
    SetKolvexObjectTypeInstaller(&ShowObjectTypeNeededDialog);
    SetObjectTypesInstalledHook([] { PostMainWindowCommand(kmc_RefreshSystemNodes, 0); });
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
    SetKolvexObjectTypeInstaller({});
    SetObjectTypesInstalledHook({});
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
    // The library's commands, bound on the main window's method handler.
    auto key = std::make_shared<qint32>(0);
    Steps.Register(kstp_UserInterface, QStringLiteral("configuration methods"),
                   [key] { *key = AddMethodClassRegistration(&RegisterConfigFrameMethods); },
                   [key] { RemoveMethodClassRegistration(*key); });
}
