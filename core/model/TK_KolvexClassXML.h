#pragma once

// STORED FORMAT: class XML, the readable twin of the binary class stream. A change needs a
// round-trip test.

#include "core/collections/TK_Coll.h"
#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

// Class XML (the operations are members of TK_Kolvex), UTF-8:
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <KolvexClass Version="1.0">
//     <GraphicPage ID="3" P01ST="Page 1" P02FL="0.5">      one element per object
//       <Layer P01ST="Top"/>                                 child objects, nested
//     </GraphicPage>
//   </KolvexClass>
//
// - The element of an object is named after its class without the prefix "TKClass_" (any
//   letter case); a class without that prefix gives its full name. Objects whose class is
//   exactly TK_Kolvex are not written, nor kept objects (TK_KolvexKept), whose class has no
//   name in this program.
// - "ID": the ident, only when it is not 0. With tkxmlco_AddObjectPathInfo also
//   "KolvexObjectIdentifier" (ObjectPathCollectionItemIdentifier, when not empty) and
//   "CaseSensitiveIdentifier"="1" (ObjectPathCaseSensitiveIdentifier, when true).
// - Every property is an attribute "P" + ident (at least two digits) + ClassXMLIdent, its value
//   the value text (ClassXMLValueText). Property collections instead carry
//   "PropertyClass"=ClassXMLIdent of the item class and one child "Item" with "Value" per item.
// - Children come in list order when the first child has ident 0, else sorted by ident, equal
//   idents in list order (TK_ObjectSortByFIdent).
//
// Loading finds the first element of the object's class (depth-first, document order, any
// letter case), reads it into a TK_KolvexLoaded tree and runs the schema again, which takes the
// values over by ident and type as for the binary class stream. A child element names the
// registered class "TKClass_" + name, or else the class name itself; unregistered names are
// skipped. Stream properties carry no data: they are written as 0 and read back empty.

// The children of one object by ident (unsigned 8-bit), duplicates allowed; children with equal
// idents keep their list order (collection items, all of ident 0, must not change their order
// from one save to the next). Never owns them. Used while writing.
class TK_ObjectSortByFIdent : public TSortedColl {
    TK_DECLARE_CLASS(TK_ObjectSortByFIdent, TSortedColl)
public:
    TK_ObjectSortByFIdent()
        : TSortedColl(true)
    {
    }
    int Compare(TSortKey key1, TSortKey key2) const override;
    TSortKey KeyOf(TKBaseObject* item) const override;
    void FreeItem(TKBaseObject* item) override;
    // Inserts behind the children of an equal ident.
    bool Insert(TKBaseObject* item) override;
    TK_Object* Item(qsizetype index) const { return static_cast<TK_Object*>(At(index)); }

protected:
    ~TK_ObjectSortByFIdent() override = default;
};

// The element name of a class: without "TKClass_" when it starts with it (any case), else the
// full class name.
QString ClassXMLElementName(TKClass cls);

// The value text of a property:
// - FL: the shortest text that reads back as the same double, "." as separator, in fixed
//   notation; below 1E-18 and from 1E21 up (magnitudes) in exponent form ("1E-20", "1.5E300").
// - DT: dd.mm.yyyy hh:nn:ss:zzz; TI: hh:nn:ss:zzz.
// - ST, ME: the text. Others: the variant's text (integers in decimal; streams "0").
QString ClassXMLValueText(const TK_Property& property);
QString ClassXMLRealText(double value);

// Sets a property from its value text:
// - FL: "," read as ".", blanks trimmed; both notations; a text that does not read gives 0.
// - DT: day 1-2, month 4-5, year 7-10, and for longer texts hour 12-13, minute 15-16, second
//   18-19, milliseconds 21-23; TI: hour 1-2, minute 4-5, second 7-8, milliseconds 10-12. An
//   empty text gives 0, an empty or non-numeric part counts 0; a text that forms no valid date
//   or time raises EConvertError.
// - ST: every line break (CR LF, a lone CR or a lone LF) becomes CR LF. ME: as it stands.
// - BS: ignored. Others: the text as variant (a text that is no number raises EConvertError).
void SetClassXMLValueText(TK_Property& property, const QString& text);
// CR LF, lone CR and lone LF each become one CR LF.
QString NormalizeClassXMLLineBreaks(const QString& text);

// The id of the registered class named by an element: "TKClass_" + name, else the name itself
// (any letter case); false when neither is registered.
bool FindClassXMLElementClassID(const QString& elementName, quint16& id);
