#pragma once

// STORED FORMAT: the extra configuration is stored in every graphic document (sub-object 11),
// the text render options in every text element. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

#include <functional>

class EKolvexError;
class TKClass_KolvexObject;
class TKClass_StringList;
class TKClass_GraphicLayoutOverviewConfig;
class TKClass_KLGraphicPortalConfig;
class TKClass_KLGraphicWebConfig;

// The extra configuration of a graphic document (class id 519): the portal switch with the portal
// settings, free extra parameters and the layout-overview condition with its switch.
class TKClass_GraphicExtConfig : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GraphicExtConfig, TK_Kolvex)
public:
    static constexpr quint8 PropEnablePortalFunctions = 1;
    static constexpr quint8 ObjKLGraphicPortalConfig = 2;
    static constexpr quint8 ObjGraphicExtParameters = 3;
    static constexpr quint8 PropLayoutOverviewConfiguration = 4;
    static constexpr quint8 ObjLayoutOverviewConfig = 5;

    // Default false: only a document with portal functions computes portal links and image maps.
    bool EnablePortalFunctions() const { return GetPVBoolean(PropEnablePortalFunctions); }
    void SetEnablePortalFunctions(bool value) { SetPVBoolean(PropEnablePortalFunctions, value); }
    TKClass_KLGraphicPortalConfig* KLGraphicPortalConfig() const;
    // Lines name=value read elsewhere (SearchX, SearchY, SpecialFunction).
    TKClass_StringList* GraphicExtParameters() const;
    // Default false: the layout has an overview condition.
    bool LayoutOverviewConfiguration() const { return GetPVBoolean(PropLayoutOverviewConfiguration); }
    void SetLayoutOverviewConfiguration(bool value) { SetPVBoolean(PropLayoutOverviewConfiguration, value); }
    TKClass_GraphicLayoutOverviewConfig* LayoutOverviewConfig() const;

    // Message 5912 "Additional properties".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 292; }
    qint32 ClassImageIndex() const override { return 70; }
    // The portal settings while portal functions are on, the overview condition while the
    // overview switch is on.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_GraphicExtConfig() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The portal settings of a graphic document (class id 518): its web output.
class TKClass_KLGraphicPortalConfig : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KLGraphicPortalConfig, TK_Kolvex)
public:
    static constexpr quint8 ObjWebConfig = 1;

    TKClass_KLGraphicWebConfig* WebConfig() const;

    // Message 5913 "Portal properties".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 293; }
    qint32 ClassImageIndex() const override { return 269; }

protected:
    TKClass_KLGraphicPortalConfig() = default;
    void InitProperties() override;
};

// The picture format of a page served by the portal.
enum TKolvexPortalImageType : quint8 { kpimt_png, kpimt_jpg };

// The web output of a graphic document served by the portal (class id 508).
class TKClass_KLGraphicWebConfig : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KLGraphicWebConfig, TK_Kolvex)
public:
    static constexpr quint8 PropResolution = 1;
    static constexpr quint8 PropRefreshIntervall = 2;
    static constexpr quint8 PropBKColor = 3;
    static constexpr quint8 PropHTMLTemplateFile = 4;
    static constexpr quint8 PropPortalImageType = 5;
    static constexpr quint8 PropImageAlign = 6;
    // The masks of the HTML templates offered from the graphic's folder.
    static constexpr const char16_t* TemplateMasks = u"*.HTM;*.HTML;*.ASP;*.ASPX;*.PHP";

    // The page picture's pixels along the longer page side; default 800.
    qint16 Resolution() const { return GetPVInt16(PropResolution); }
    void SetResolution(qint16 value) { SetPVInt16(PropResolution, value); }
    qint16 RefreshIntervall() const { return GetPVInt16(PropRefreshIntervall); }
    void SetRefreshIntervall(qint16 value) { SetPVInt16(PropRefreshIntervall, value); }
    // Default white (0xFFFFFF).
    qint32 BKColor() const { return GetPVInt32(PropBKColor); }
    void SetBKColor(qint32 value) { SetPVInt32(PropBKColor, value); }
    // A file name of the graphic's folder.
    QString HTMLTemplateFile() const { return GetPVString(PropHTMLTemplateFile); }
    void SetHTMLTemplateFile(const QString& value) { SetPVString(PropHTMLTemplateFile, value); }
    TKolvexPortalImageType PortalImageType() const { return TKolvexPortalImageType(GetPVByte(PropPortalImageType)); }
    void SetPortalImageType(TKolvexPortalImageType value) { SetPVByte(PropPortalImageType, value); }
    // 1 left, 2 centre (default), 3 right.
    quint8 ImageAlign() const { return GetPVByte(PropImageAlign); }
    void SetImageAlign(quint8 value) { SetPVByte(PropImageAlign, value); }

    // Sizes in 1/10 mm. When none is 0, the resolution is scaled by the ratio of the new longer
    // side to the old one, rounded half to even and kept within the 16-bit range.
    void PageSizeChanged(qint32 OldWidth, qint32 OldHeight, qint32 NewWidth, qint32 NewHeight);

    // Message 5915 "Website properties".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 293; }
    qint32 ClassImageIndex() const override { return 190; }
    // In a graphic document with a source folder: a node "Available files" (message 3538, the
    // folder as descriptor) with one node per template file of the folder (TemplateMasks, matched
    // without case), named without folder. False without a document or folder.
    bool BuildParameterTree(TK_Kolvex* propKolvex, qint32 propId, TKClass_KolvexTree* tree, QString& infoHint) override;

protected:
    TKClass_KLGraphicWebConfig() = default;
    void InitProperties() override;
};

// Fills a macro of the overview condition for one object: the macro text with its "$" signs in,
// the filled value out (texts in apostrophes, values not reformatted).
using TKOverviewMacroFill = std::function<QString(const QString& Macro)>;
// Receives the failure of an overview condition: message 4381 (the condition cannot be built)
// or 4382 (it cannot be calculated), with the condition and the evaluator's error as lines.
using TKOverviewFailureReport = std::function<void(const EKolvexError& Failure)>;

// The condition that decides which objects a layout overview shows (class id 1148).
class TKClass_GraphicLayoutOverviewConfig : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GraphicLayoutOverviewConfig, TK_Kolvex)
public:
    static constexpr quint8 PropObjectCondition = 1;

    // A condition written with the macros of an object's general data.
    QString ObjectCondition() const { return GetPVString(PropObjectCondition); }
    void SetObjectCondition(const QString& value) { SetPVString(PropObjectCondition, value); }

    // Whether the overview shows the object. True when the overview switch of the enclosing
    // extra configuration is off or the condition is empty. Otherwise every "$...$" macro of
    // the condition is filled from the object's general data and its value bound as an operand
    // of the formula evaluator (a text in apostrophes as a string, a number as a number, any
    // other value as a missing operand), so no value changes the condition; an option
    // "[OnError:Result=...]" decides a failed evaluation as EvaluateFormulaCondition does.
    // Without the option a failed evaluation shows the object, and when FailureReported is
    // still false it is reported and FailureReported set, so one overview build reports once.
    bool ObjectConditionHolds(const TKClass_KolvexObject& Object, const TKOverviewFailureReport& Report,
                              bool& FailureReported) const;
    // The same with the macros filled by the function.
    bool ObjectConditionHolds(const TKOverviewMacroFill& FillMacro, const TKOverviewFailureReport& Report,
                              bool& FailureReported) const;

    // Message 8876 "Options for layout overview".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 293; }
    qint32 ClassImageIndex() const override { return 444; }
    // In a graphic document with a first frame object: the head tables and the calculated
    // object variables of that object's type. False otherwise.
    bool BuildParameterTree(TK_Kolvex* propKolvex, qint32 propId, TKClass_KolvexTree* tree, QString& infoHint) override;

protected:
    TKClass_GraphicLayoutOverviewConfig() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// How the portal delivers a text element's text.
enum TTextRenderType : quint8 { ptro_image, ptro_html };

// The portal option of a text element (class id 887).
class TKClass_KLTextRenderOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KLTextRenderOptions, TK_Kolvex)
public:
    static constexpr quint8 PropTextRenderType = 1;

    // Default ptro_image: the text is part of the page picture.
    TTextRenderType TextRenderType() const { return TTextRenderType(GetPVByte(PropTextRenderType)); }
    void SetTextRenderType(TTextRenderType value) { SetPVByte(PropTextRenderType, value); }

    // Message 4126 "Portal options".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 293; }
    qint32 ClassImageIndex() const override { return 190; }

protected:
    TKClass_KLTextRenderOptions() = default;
    void InitProperties() override;
};

// The extra configuration of the graphic document that holds the object (sub-object 11 of its
// nearest ancestor of class id 135); none outside a document.
TKClass_GraphicExtConfig* GraphicExtConfigOf(const TK_Kolvex* Object);

// The keys of the graphic-level frames (empty model classes): the preview picture of a graphic
// and the notice of a write-protected layout.
class TKFrame_GraphicPreview : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_GraphicPreview, TK_Kolvex)
protected:
    TKFrame_GraphicPreview() = default;
};

class TKFrame_GraphicReadOnly : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_GraphicReadOnly, TK_Kolvex)
protected:
    TKFrame_GraphicReadOnly() = default;
};
