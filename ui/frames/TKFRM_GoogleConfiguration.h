#pragma once

#include "core/util/GoogleScriptVariables.h"
#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QList>

#include <span>

class QPlainTextEdit;
class QSyntaxHighlighter;
class TKolvexButton;
class TKolvexCBDropDownList;
class TKolvexCheckBox;
class TKolvexImage;
class TKolvexLabel;
class TKolvexListView;
class TKolvexPanel;
class TKolvexSpinEdit;

// The web-map configuration (TKClass_GoogleConfiguration): the page's HTML template, the marker
// picture (PNG), the number of objects shown, the marker anchor, the default map type and zoom
// and the coordinate display. The template may be edited only when the special functions of
// the configuration allow editing the map script (SpecialFunctionGoogleScriptEdit); the frame
// checks that again before it writes the template and refuses a paste into it with a message.
class TKFRM_GoogleConfiguration : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_GoogleConfiguration, TK3PropertyFrame)
public:
    static constexpr quint8 PropTemplate = 1;
    static constexpr quint8 PropMarker = 2;
    static constexpr quint8 PropMaxObjects = 3;
    static constexpr quint8 PropAnchor = 4;
    static constexpr quint8 PropMapType = 5;
    static constexpr quint8 PropZoom = 6;
    static constexpr quint8 PropMouseCoordinates = 7;

    explicit TKFRM_GoogleConfiguration(QWidget* owner);
    ~TKFRM_GoogleConfiguration() override;

    void SetupEdits() override;
    // The template editor stays disabled without the special function.
    void SetFrameEditMode(bool EditMode) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The model's marker operations over the marker's stream property: a file with the
    // extension ".PNG" (any case) that holds a PNG picture becomes the marker; false, with the
    // marker unchanged, for any other file.
    static bool NewMarkerFromFile(TK_Kolvex* Configuration, const QString& AFileName);
    // Shows the marker in the image; nothing for an empty marker.
    static void AssignPGNToImage(const TK_Kolvex* Configuration, TKolvexImage* AImage);

    void BtLoadClick();
    void BTSaveClick();

    TKolvexPanel* Panel_Template = nullptr;
    QPlainTextEdit* FMemo_Template = nullptr;        // owned (a child)
    QSyntaxHighlighter* FHTMLHighlighter = nullptr;  // owned (a child of the document)
    TKolvexPanel* Panel_Settings = nullptr;
    TKolvexLabel* LB1 = nullptr;
    TKolvexLabel* LB_HTMLTemplate = nullptr;
    TKolvexLabel* LB3 = nullptr;
    TKolvexLabel* LB4 = nullptr;
    TKolvexLabel* LB_AnchorPos = nullptr;
    TKolvexLabel* LB_DefaultView = nullptr;
    TKolvexLabel* LB_ZoomLevel = nullptr;
    TKolvexButton* BtLoad = nullptr;
    TKolvexButton* BTSave = nullptr;
    TKolvexPanel* Panel_Preview = nullptr;
    TKolvexImage* PreviewImage = nullptr;
    TKolvexSpinEdit* Spin_MaxObjectCount = nullptr;
    TKolvexListView* ListView1 = nullptr;
    TKolvexCBDropDownList* Cbx_DefaultMapType = nullptr;
    TKolvexSpinEdit* Spin_ZoomLevel = nullptr;
    TKolvexCheckBox* Check_ViewMouseCoords = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the template may be changed now; tells the user when not.
    bool CheckTemplateEditAllowed() const;
    void TemplateChanged();
    void AnchorSelected();
};
