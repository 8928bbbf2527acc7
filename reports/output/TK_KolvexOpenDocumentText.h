#pragma once

#include "config/TK_InputPropertiesValues.h"
#include "core/model/TK_Kolvex.h"
#include "reports/output/TK_ODTChangeProtocols.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

// An OpenDocument text report (class id 1044, no stored properties): a template (.odt) with
// placeholders in content.xml and styles.xml, unpacked into a folder, filled with typed input
// values and macro results, marked where replacements succeeded or failed, and packed again
// into a new .odt file. Every replacement is kept in the change protocol.
//
// Placeholders (found without case, "." not crossing line breaks): "NumParam?<description>|",
// "DateParam?...|", "TextParam?...|" ask for input values; "#Kolvex:getmakro...$macro$...#"
// is a macro; "#Kolvex:gettext?<pairs>#" and the picture-frame name "#Kolvex:getimage?<pairs>#"
// ask for layout output. For layout placeholders the production request is assembled but no
// component renders it: the placeholder stays in the report.
//
// Inserted texts are XML-escaped, so any value keeps the report readable.
class TKCLASS_KolvexOpenDocumentText : public TK_Kolvex {
    TK_DECLARE_CLASS(TKCLASS_KolvexOpenDocumentText, TK_Kolvex)
public:
    // The mark styles and the spans that use them.
    static const QString ErrorStyle;
    static const QString SuccessStyle;
    static const QString ErrorSpan;
    static const QString SuccessSpan;
    static const QString SpanEnd;

    TKClass_InputPropertiesValues* InputPropertiesValues() const { return FInputPropertiesValues.get(); }
    TKClass_ODTChangeProtocols* ODTChangeProtocols() const { return FODTChangeProtocols.get(); }

    // The current texts of content.xml and styles.xml (line breaks CR LF).
    const QString& Document() const { return FDocument; }
    const QString& Styles() const { return FStyles; }
    QString FileName() const { return FFileName; }
    // With a trailing "/"; empty while closed.
    QString ExtractFolder() const { return FExtractFolder; }
    bool IsTempFolder() const { return FIsTempFolder; }
    bool IsOpen() const { return !FFileName.isEmpty(); }
    // The layout requests assembled by the last ProduceLayouts, in memory only (no password).
    const QStringList& LayoutRequests() const { return FLayoutRequests; }

    // Opens the template: an open document is closed first; the archive is unpacked (checked
    // entry by entry: one bad entry refuses the template with 1631 and nothing is left) into
    // the folder, or without one into a new temporary folder; the texts are read and the
    // input values collected. A template without content.xml or styles.xml raises 1044.
    void OpenDocument(const QString& AFileName, const QString& AExtractFolder = QString());
    // Removes a temporary unpack folder; empties the texts, the protocol and the input values.
    void CloseDocument();
    // Adds the two mark styles before the first "<style:style style" of the content (when it
    // lies after the first character and the style is not there yet).
    void PrepareDocument();
    // Every input placeholder replaced by its value's ResultValue.
    void ProducePropertiesValues();
    // Every input value has a non-empty InputValue (also with none).
    bool PropertiesValuesFilled() const;
    // Assembles the request of every layout picture placeholder, then of every distinct layout
    // text placeholder; failures are protocolled (text placeholders also marked). The password
    // never enters the request. AReplace has no effect.
    void ProduceLayouts(const QString& ADatabaseName, const QString& ADataBaseUserName,
                        const QString& ADataBasePassword, bool AReplace);
    // Resolves every distinct macro placeholder with the simple-macro evaluator.
    void ProduceMakros(bool AReplace);
    // Writes the texts into the unpack folder (UTF-8 with byte-order mark) and packs the folder
    // into the target as an OpenDocument package, through a temporary file, so that a failure
    // keeps a previous target. An empty name, or the template itself, is refused (15203).
    void SaveToFile(const QString& AFileName);
    // The texts as opened, an empty protocol.
    void ResetDocument();

    // The replacement forms, on both texts, every occurrence without case: plain puts the
    // escaped result in place of the placeholder; marked wraps the part from the first to the
    // last "#" in the span, followed inside by Text and after it by Suffix (both escaped).
    // Marking needs two distinct "#"; with fewer nothing changes.
    void ReplacePlain(const QString& Placeholder, const QString& Result);
    void ReplaceMarked(const QString& Placeholder, bool Error, const QString& Text, const QString& Suffix);

    // The picture format number of the extension (with or without "."): 1 JPG, 11 PNG, 21 EMF,
    // 31 WMF and any other.
    static qint32 ImageFormatNumber(const QString& Extension, bool* Known = nullptr);
    // "&", "<", ">" and '"' as entities.
    static QString EscapeXML(const QString& Text);

protected:
    TKCLASS_KolvexOpenDocumentText() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    // Closes the document (a temporary folder is removed), then frees the sub-objects.
    void FreeRuntimeFields() override;

private:
    void CollectInputProperties();
    // The distinct matches (without case) of the pattern in both texts, in order of finding.
    QStringList DistinctMatches(const QString& Pattern) const;
    QStringList AllMatches(const QString& Pattern) const;
    // Builds the request of one layout placeholder; false with the failure lines.
    bool BuildLayoutRequest(const QString& Placeholder, bool Image, const QString& ADatabaseName,
                            const QString& ADataBaseUserName, QString& Request, QString& LayoutValue,
                            QStringList& Failure);

    QString FDocument;
    QString FDocumentSave;
    QString FStyles;
    QString FStylesSave;
    QString FFileName;
    QString FExtractFolder;
    QString FTempFile;
    bool FIsTempFolder = false;
    QStringList FLayoutRequests;
    TKOwned<TKClass_InputPropertiesValues> FInputPropertiesValues;
    TKOwned<TKClass_ODTChangeProtocols> FODTChangeProtocols;
};
