#pragma once

#include "graphics/document/KolvexLinkType.h"
#include "ui/frames/TK3PropertyFrame.h"

#include <array>
#include <functional>

class TKolvexBtnEdit;
class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexEdit;
class TKolvexGDIComboBox;
class TKolvexGroupBox;
class TKolvexLabel;
class TKolvexMemo;
class TKolvexRadioButton;
class TKolvexSpeedButton;
class TKolvexSpinEdit;

// The frames of the portal links. Each edits one object and posts 203 after a user edit (293
// for the name of a conditional link), never while it fills its controls. Layout, layout-list,
// report, query and parameter names are stored without leading and trailing blanks, the names of
// conditional links without trailing blanks, object ids, addresses and document parameters as
// typed.

// The shared base: posts the change only for a user edit of a bound object.
class TKFRM_KLLinkFrame : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KLLinkFrame, TK3PropertyFrame)
public:
    explicit TKFRM_KLLinkFrame(QWidget* owner);

protected:
    // Nothing while filling or unbound; the write and the report of the code otherwise.
    bool Changed(quint16 code, const std::function<void(TK_Kolvex&)>& write);
    // The picker of the property: the macro-field dialog captioned with the texts joined by
    // " / "; the edit takes the result.
    void Pick(TKolvexBtnEdit* edit, quint8 ident, const QString& caption, int type);
    // A button edit with its label.
    TKolvexBtnEdit* MakePickEdit(const char* name, const QString& label, int top, TKolvexLabel*& labelOut);
};

// One text of a link part with its picker: the object ids, query names and parameters, the web
// address and the document parameter.
class TKFRM_KLTextFrame : public TKFRM_KLLinkFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KLTextFrame, TKFRM_KLLinkFrame)
public:
    TKFRM_KLTextFrame(QWidget* owner, quint8 ident, quint16 labelMsg, bool trimmed, bool refreshCaption);
    explicit TKFRM_KLTextFrame(QWidget* owner) : TKFRM_KLTextFrame(owner, 1, 3050, true, false) {}
    void SetupEdits() override;
    void EDTextBtnClick();

    TKolvexLabel* LBText = nullptr;
    TKolvexBtnEdit* EDText = nullptr;

private:
    quint8 FIdent;
    bool FTrimmed;
    bool FRefreshCaption;
};

// An object id (as typed).
class TKFRM_KLObjectID : public TKFRM_KLTextFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KLObjectID, TKFRM_KLTextFrame)
public:
    explicit TKFRM_KLObjectID(QWidget* owner);
};

// A query name (trimmed), label 1952 "Query name".
class TKFRM_KLQuery : public TKFRM_KLTextFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KLQuery, TKFRM_KLTextFrame)
public:
    explicit TKFRM_KLQuery(QWidget* owner);
};

// A query parameter (trimmed), label 3050 "Parameter".
class TKFRM_KLQueryParam : public TKFRM_KLTextFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KLQueryParam, TKFRM_KLTextFrame)
public:
    explicit TKFRM_KLQueryParam(QWidget* owner);
};

// A quick-view setting parameter (trimmed), label 3050 "Parameter".
class TKFRM_KLQLSettingParam : public TKFRM_KLTextFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KLQLSettingParam, TKFRM_KLTextFrame)
public:
    explicit TKFRM_KLQLSettingParam(QWidget* owner);
};

// The web address (as typed), label 5920 "Address", with the macro picker ("Macro"); a change
// refreshes the node caption.
class TKFRM_KLGoToURL : public TKFRM_KLTextFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KLGoToURL, TKFRM_KLTextFrame)
public:
    explicit TKFRM_KLGoToURL(QWidget* owner);
};

// The document parameter (as typed), label 3583 "Data source / parameter".
class TKFRM_KLShowDocument : public TKFRM_KLTextFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KLShowDocument, TKFRM_KLTextFrame)
public:
    explicit TKFRM_KLShowDocument(QWidget* owner);
};

// The link: its type among the seven (each enabled by LinkTypeAvailable; a choice rebuilds the
// tree below the link) and the optional HREF macro with its picker.
class TKFRM_KLLink : public TKFRM_KLLinkFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KLLink, TKFRM_KLLinkFrame)
public:
    explicit TKFRM_KLLink(QWidget* owner);
    void SetupEdits() override;
    void BTBuildClick();

    TKolvexGroupBox* GBLinkType = nullptr;
    // In the order of TKLinkType.
    std::array<TKolvexRadioButton*, 7> RBLinkType{};
    TKolvexLabel* LBHREFMacro = nullptr;
    TKolvexMemo* MEHREFMacro = nullptr;
    TKolvexSpeedButton* BTBuild = nullptr;
};

// A portal page: the layout name with its picker and "Return only image".
class TKFRM_KLGetPortalPage : public TKFRM_KLLinkFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KLGetPortalPage, TKFRM_KLLinkFrame)
public:
    explicit TKFRM_KLGetPortalPage(QWidget* owner);
    void SetupEdits() override;

    TKolvexLabel* LBLayoutName = nullptr;
    TKolvexBtnEdit* EDLayoutName = nullptr;
    TKolvexCheckBox* CBCreateImageOnly = nullptr;
};

// A data download: the layout name with its picker and the output format (CSV only).
class TKFRM_KLGetPortalData : public TKFRM_KLLinkFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KLGetPortalData, TKFRM_KLLinkFrame)
public:
    explicit TKFRM_KLGetPortalData(QWidget* owner);
    void SetupEdits() override;

    TKolvexLabel* LBLayoutName = nullptr;
    TKolvexBtnEdit* EDLayoutName = nullptr;
    TKolvexLabel* LBFormat = nullptr;
    TKolvexCBDropDownList* CBFormat = nullptr;
};

// A report: the layout list and the report name, each with its picker.
class TKFRM_KLGetPortalReport : public TKFRM_KLLinkFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KLGetPortalReport, TKFRM_KLLinkFrame)
public:
    explicit TKFRM_KLGetPortalReport(QWidget* owner);
    void SetupEdits() override;

    TKolvexLabel* LBLayoutList = nullptr;
    TKolvexBtnEdit* EDLayoutList = nullptr;
    TKolvexLabel* LBReport = nullptr;
    TKolvexBtnEdit* EDReport = nullptr;
};

// A page move: first, previous, next or last page, and "Return only image".
class TKFRM_KLGoToPage : public TKFRM_KLLinkFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KLGoToPage, TKFRM_KLLinkFrame)
public:
    explicit TKFRM_KLGoToPage(QWidget* owner);
    void SetupEdits() override;

    // In the order of TGoToPageAction.
    std::array<TKolvexRadioButton*, 4> RBAction{};
    TKolvexCheckBox* CBCreateImageOnly = nullptr;
};

// A quick-view setting: its class as a table-list entry; the class id is the number in the last
// brackets of the chosen entry (0 when that is no number). A change rebuilds the parameter nodes
// and the node's caption and image.
class TKFRM_KLQLSetting : public TKFRM_KLLinkFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KLQLSetting, TKFRM_KLLinkFrame)
public:
    explicit TKFRM_KLQLSetting(QWidget* owner);
    void SetupEdits() override;
    void EDClassBtnClick();
    // Takes the entry ("image TAB caption [id]") as the chosen class.
    void ChooseEntry(const QString& Entry);

    TKolvexLabel* LBClass = nullptr;
    TKolvexBtnEdit* EDClass = nullptr;
};

// A conditional link: name (293), the kind of condition, the condition text (disabled without
// condition), the cell content type (only for a cell content condition) and the font colour.
class TKFRM_KLConditionLink : public TKFRM_KLLinkFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KLConditionLink, TKFRM_KLLinkFrame)
public:
    explicit TKFRM_KLConditionLink(QWidget* owner);
    void SetupEdits() override;
    void EDConditionBtnClick();

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
    TKolvexGroupBox* GBKind = nullptr;
    // In the order of Tcltype.
    std::array<TKolvexRadioButton*, 3> RBKind{};
    TKolvexLabel* LBCondition = nullptr;
    TKolvexBtnEdit* EDCondition = nullptr;
    TKolvexGroupBox* GBCellType = nullptr;
    // Numeric (2), alphanumeric (0), date (4).
    std::array<TKolvexRadioButton*, 3> RBCellType{};
    TKolvexLabel* LBFontColor = nullptr;
    TKolvexGDIComboBox* CBFontColor = nullptr;

private:
    void UpdateEnabled();
};

// The name of a conditional link alone (293), for time-line axes and pictures.
class TKFRM_KLConditionLink_NameOnly : public TKFRM_KLLinkFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KLConditionLink_NameOnly, TKFRM_KLLinkFrame)
public:
    explicit TKFRM_KLConditionLink_NameOnly(QWidget* owner);
    void SetupEdits() override;

    TKolvexLabel* LBName = nullptr;
    TKolvexEdit* EDName = nullptr;
};

// The portal settings of a picture: the object number of the multi-object frame, enabled only
// inside one, its hint naming that object.
class TKFRM_KLPortalLink : public TKFRM_KLLinkFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_KLPortalLink, TKFRM_KLLinkFrame)
public:
    explicit TKFRM_KLPortalLink(QWidget* owner);
    void SetupEdits() override;

    TKolvexGroupBox* GBMFrame = nullptr;
    TKolvexLabel* LBObjectIndex = nullptr;
    TKolvexSpinEdit* EDObjectIndex = nullptr;

private:
    void UpdateHint();
};

// Registers the frames of this unit by name (the frames library's start).
void RegisterKLLinkFrames();
