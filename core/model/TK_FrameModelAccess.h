#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

class QFont;
class TK_Kolvex;

// What the editor frames of the user interface need of model classes of other subsystems
// beyond their properties. The owning model class implements the interface next to its
// TK_Kolvex base; a frame finds it with dynamic_cast on the object it is bound to (or on an
// ancestor), so neither side includes the other. An object without the interface simply
// offers nothing of it.

// The HTTP proxy configuration: the password in plain text. The model keeps it in the secret
// store (core/util/SecretStore.h), exactly as given.
class IKolvexDecodedProxyPassword {
public:
    virtual QString GetDecodedProxyPassword() const = 0;
    virtual void SetDecodedProxyPassword(const QString& Text) = 0;

protected:
    ~IKolvexDecodedProxyPassword() = default;
};

// A favoured web address: its method-name entry (a TKClass_StringResourceEntry it owns).
class IKolvexWebPortalMethodName {
public:
    virtual TK_Kolvex* GetWebPortalMethodName() const = 0;

protected:
    ~IKolvexWebPortalMethodName() = default;
};

// The value of an input property with pick-up items.
class IKolvexPickupItems {
public:
    // True sets the current pick-up items to the default items, false to all possible items.
    virtual void SelectAllOrDefaultPickupItems(bool DefaultItems) = 0;
    // Appends the current items to the collection (which the caller has emptied).
    virtual void GetCurrentPickupItems(TK_Kolvex* Items) = 0;

protected:
    ~IKolvexPickupItems() = default;
};

// The problem and its solution for an element: message ids, and texts that win over the ids
// when they are not empty.
struct TKL_ProblemInfo {
    quint16 TheProblem = 1180;   // "The element will be shown correctly."
    quint16 TheLoesung = 0;
    QString TheProblemStr;
    QString TheLoesungStr;
};

// A graphic element: what it has to say about itself in the hint panes.
class IKolvexElementProblemInfo {
public:
    virtual void GetProblemInfo(TKL_ProblemInfo& ProblemInfo) = 0;
    // The element's calculation protocol; empty when it has none.
    virtual void GetProtokoll(QString& Text) = 0;

protected:
    ~IKolvexElementProblemInfo() = default;
};

// A text element: its font (a model object implementing IKolvexFontParams), or none.
class IKolvexDrawText {
public:
    virtual TK_Kolvex* GetFont() const = 0;

protected:
    ~IKolvexDrawText() = default;
};

// A model font. Besides these its properties give the text colour (ident FontPropTextColor,
// 32-bit Windows colour), the transparent background (FontPropTransparent, Boolean) and the
// background colour (FontPropBackColor, 32-bit Windows colour).
class IKolvexFontParams {
public:
    static constexpr quint8 FontPropTextColor = 7;
    static constexpr quint8 FontPropTransparent = 10;
    static constexpr quint8 FontPropBackColor = 11;

    // Sets the platform font from the model font.
    virtual void GetFontParams(QFont& AFont) const = 0;
    virtual bool GetTextAlignCenter() const = 0;
    virtual bool GetTextAlignRight() const = 0;

protected:
    ~IKolvexFontParams() = default;
};

// A graphic element: what its editor frames ask of it.
class IKolvexGraphicElementAccess {
public:
    // The field names of the object-type definitions of the project object the element draws;
    // none when it has no object.
    virtual void GetProjectObjectFieldNames(QStringList& Names) const = 0;

protected:
    ~IKolvexGraphicElementAccess() = default;
};

// The plausibility rules of the measurement descriptions as their frame imports and exports them
// (a text file each). The measurement subsystem's collection of rules implements it.
class IKolvexPlausibilitiesAccess {
public:
    virtual void ImportPlausis(const QString& FileName) = 0;
    virtual void ExportPlausis(const QString& FileName) const = 0;

protected:
    ~IKolvexPlausibilitiesAccess() = default;
};

class TKClass_Record;
class TKClass_TableStructure;

// A graphic element's attribute record and its graphic's attribute definitions, as the
// attribute frame needs them. The graphic document model's element implements it; an object
// without it offers no attributes.
class IKolvexGraphicElementAttributesAccess {
public:
    // The element's graphic defines element attributes.
    virtual bool ATTRIBUTES_Defined() const = 0;
    // The graphic's attribute definitions; none when there are none.
    virtual TK_Kolvex* ATTRIBUTES_GraphicAttributes() const = 0;
    // Clears the attribute record when its type no longer matches the element.
    virtual void ATTRIBUTES_CheckType() = 0;
    // 1: polyline attributes; otherwise line attributes.
    virtual qint32 ATTRIBUTES_Type() const = 0;
    // Of the definitions: the object type whose dictionaries the record uses, and the two table
    // structures.
    virtual QString GetObjectTypeDescription() const = 0;
    virtual TKClass_TableStructure* GetLineAttributes() const = 0;
    virtual TKClass_TableStructure* GetPolylineAttributes() const = 0;
    // The element's attribute record.
    virtual TKClass_Record* GetAttributeRecord() const = 0;

protected:
    ~IKolvexGraphicElementAttributesAccess() = default;
};
