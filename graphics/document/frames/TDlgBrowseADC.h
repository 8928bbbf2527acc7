#pragma once

// The document browser: an archive document that no program took, shown inside the program when
// it is HTML, plain text or a picture; anything else leaves the browser empty.

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QTextBrowser;
class TADCObject;
class TKolvexButton;
class TKolvexPanel;

class TDlgBrowseADC : public TKolvexSubForm {
    Q_OBJECT
public:
    explicit TDlgBrowseADC(QWidget* owner = nullptr);

    TKolvexPanel* BrowsePanel = nullptr;
    QTextBrowser* WebBrowse = nullptr;
    TKolvexPanel* TopPanel = nullptr;
    TKolvexButton* BTClose = nullptr;

    // The document (not owned) and the file that shows it.
    const TADCObject* ADCObject = nullptr;
    QString AFileName;
    bool FirstActivate = true;

    // Caption 2890 "Show document", the close button 2884 "Close".
    void SetControlResources() override;

protected:
    void AfterConstruction() override;
    // On the first showing only: the caption names the document, the file is shown and the top
    // panel appears.
    void showEvent(QShowEvent* event) override;

private:
    void ShowFile();
};

// The browser dialog for the document and file, centred and modal.
void ShowADCDocumentBrowser(const TADCObject& Document, const QString& FileName);
