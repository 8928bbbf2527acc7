#pragma once

#include "core/model/TK_Kolvex.h"

// The kinds of new document the archive offers: a collection of any model classes (class id
// 741); its new-class choice offers a graphic document.
class TKClass_ADC_NewDocument : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ADC_NewDocument, TK_Kolvex)
public:
    // "Create document" (1661).
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 100; }
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Appends a new graphic document (class 135, through the class registry) and returns 1661.
    QString ListViewUI_SelectNewClass(TColl* NewClasses) override;

protected:
    TKClass_ADC_NewDocument() = default;
    void InitProperties() override;
};

// The template of a new rich-text document (class id 1004): an empty document in Verdana 10.
class TKClass_ADC_NewRTFTemplate : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ADC_NewRTFTemplate, TK_Kolvex)
public:
    static constexpr quint8 PropRTFTemplateData = 1;
    static const QByteArray TemplateText;

    TKolvexStream* RTFTemplateData() const { return GetStreamProperty(PropRTFTemplateData); }
    // The stream emptied, or made when there is none.
    void PrepareRTFTemplateData();
    QString GetDocumentType() const override { return QStringLiteral("RTF"); }
    // "RTF document" (4638).
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 356; }
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_ADC_NewRTFTemplate() = default;
    void InitProperties() override;
    // The template written into the stream (8-bit text, no length prefix).
    void AfterInitProperties() override;
};

// Registers 741 and 1004.
void RegisterNewDocumentClasses();
