#pragma once

// STORED FORMAT: the attribute definitions are stored in every graphic document (sub-object
// 12), attribute records and data-source links in their elements. A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_KolvexObject;
class TKClass_ObjectType;
class TKClass_ObjectTypeDefinitions;
class TKClass_Record;
class TKClass_TableStructure;
class TLTO_LTP;

// The head of the object type whose tables define a graphic's attributes (class id 346).
class TKClass_ObjectTypeDescription : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ObjectTypeDescription, TK_Kolvex)
public:
    static constexpr quint8 PropDescriptor = 1;
    static constexpr quint8 PropDisplayName = 2;
    static constexpr quint8 PropOptions = 3;

    QString Descriptor() const { return GetPVString(PropDescriptor); }
    void SetDescriptor(const QString& value) { SetPVString(PropDescriptor, value); }
    QString DisplayName() const { return GetPVString(PropDisplayName); }
    void SetDisplayName(const QString& value) { SetPVString(PropDisplayName, value); }
    quint32 Options() const { return GetPVWord32(PropOptions); }
    void SetOptions(quint32 value) { SetPVWord32(PropOptions, value); }

protected:
    TKClass_ObjectTypeDescription() = default;
    void InitProperties() override;
};

// The attribute definitions of a graphic document (class id 509): the fields of the attribute
// records of line elements and of polyline elements, taken from an object type.
class TKClass_GraphicAttributes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GraphicAttributes, TK_Kolvex)
public:
    static constexpr quint8 ObjObjectTypeDescription = 1;
    static constexpr quint8 ObjLineAttributes = 2;
    static constexpr quint8 ObjPolylineAttributes = 3;
    // Tables of this type never define attributes.
    static constexpr quint16 SkippedTableType = 65510;

    TKClass_ObjectTypeDescription* ObjectTypeDescription() const
    {
        return GetObjectAs<TKClass_ObjectTypeDescription>(ObjObjectTypeDescription);
    }
    TKClass_TableStructure* LineAttributes() const;
    TKClass_TableStructure* PolylineAttributes() const;

    // The object-type descriptor is not empty.
    bool Defined() const;
    // Both structures reset; the type's descriptor, display name and options copied; then, for
    // each table the type names, the structure of the system's object-type definitions (a table
    // that is missing or of type 65510 skipped): a copy of a table of option 2 becomes the line
    // attributes, of option 1 the polyline attributes, the last one winning.
    void SetFromObjectType(const TKClass_ObjectType* objectType);
    // SetFromObjectType with the system's object type of the descriptor; nothing when there is
    // none.
    void SetNewLTPDescriptor(const QString& descriptor);
    // The previous major version's object-type record: converted into temporary definitions
    // whose first object type is applied; nothing without an object type.
    void CONV3TO5(const TLTO_LTP& V3Params);

    // Offers no clipboard operation.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_GraphicAttributes() = default;
    void InitProperties() override;
};

// The attribute values of a line or polyline element (class id 510).
class TKClass_GraphicElementAttributes : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GraphicElementAttributes, TK_Kolvex)
public:
    static constexpr quint8 ObjAttributeRecord = 1;

    TKClass_Record* AttributeRecord() const;
    // The record holds no value.
    bool IsEmpty() const;

    // Run time: the attribute structure the record was made for (1 polyline, else line);
    // copied with the object.
    qint32 AttributeType = 0;

    // Message 2751 "Attribute".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 109; }
    // Offers no clipboard operation.
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;

protected:
    TKClass_GraphicElementAttributes() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
};

// The data source of an element inside a multi-object frame (class id 390): which object of the
// frame and which query feed it.
class TKClass_GraphicObjectLink : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GraphicObjectLink, TK_Kolvex)
public:
    static constexpr quint8 PropMFrameObjIndex = 1;
    static constexpr quint8 PropQueryName = 2;

    // The object of the frame, counted from 1; default 1.
    quint16 MFrameObjIndex() const { return GetPVWord16(PropMFrameObjIndex); }
    void SetMFrameObjIndex(quint16 value) { SetPVWord16(PropMFrameObjIndex, value); }
    // Default "->UTQREP", the frame's own object query.
    QString QueryName() const { return GetPVString(PropQueryName); }
    void SetQueryName(const QString& value) { SetPVString(PropQueryName, value); }

    // Message 3141 "Data source".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 25; }
    // The element the link belongs to (the nearest element above it); none outside one.
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_GraphicObjectLink() = default;
    void InitProperties() override;
};

// A project object a group or frame loaded for drawing (class id 1002). It owns the object and
// frees it with itself.
class TKClass_LoadedKolvexObject : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_LoadedKolvexObject, TK_Kolvex)
public:
    TKClass_KolvexObject* LoadedObject() const { return FLoadedObject.get(); }
    // Takes the object over (a previous one is freed); with prepareForGraphic it is prepared for
    // drawing.
    void Initialize(TKOwned<TKClass_KolvexObject> object, bool prepareForGraphic);
    // Gives the object up without freeing it: a caller that lent it keeps it.
    TKClass_KolvexObject* ReleaseLoadedObject() { return FLoadedObject.release(); }

    // Of the loaded object; empty, 0 or none without one.
    QString ObjectDescriptor() const;
    double Elevation() const;
    quint16 LanguageID() const;
    QString ObjectINVID() const;
    // The project identifier (its parameter 1).
    QString ObjectPrjID() const;
    TKClass_ObjectTypeDefinitions* ObjectTypeDefinitions() const;

protected:
    TKClass_LoadedKolvexObject();
    ~TKClass_LoadedKolvexObject() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    TKOwned<TKClass_KolvexObject> FLoadedObject;
};
