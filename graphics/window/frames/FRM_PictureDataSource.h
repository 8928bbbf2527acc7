#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKClass_LayoutList;
class TKClass_PictureDataSource;
class TKolvexCBDropDown;
class TKolvexLabel;
class TKolvexRadioButton;
class QPushButton;

// The image of a fixed picture element (TKClass_PictureDataSource): a file stored in the
// document, or an image of the layout list by name. Loading, removing, switching the source and
// choosing a list image post 202; saving the stored image posts nothing.
class TKFRM_PictureDataSource : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_PictureDataSource, TK3PropertyFrame)
public:
    explicit TKFRM_PictureDataSource(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKClass_PictureDataSource* Source() const;
    // The layout list the document lies in; none.
    TKClass_LayoutList* LayoutList() const;
    // A stored image exists (the type is neither empty, nor a list image, nor an archive
    // document).
    bool HasStoredImage() const;

    void LoadImage();
    void RemoveImage();
    void SaveImage();
    void SetButtonStates();

    TKolvexRadioButton* RBFile = nullptr;
    TKolvexRadioButton* RBLayoutList = nullptr;
    QPushButton* BtLoad = nullptr;
    QPushButton* BtDelete = nullptr;
    QPushButton* BTSave = nullptr;
    TKolvexLabel* LBHint = nullptr;
    TKolvexCBDropDown* CBLLImages = nullptr;

private:
    void SourceSwitched();
};
