#pragma once

// STORED FORMAT: comparison lists are stored with every data type of a measurement description,
// and in the comparison-list file of the previous layout (COMPLIST.SYS). A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class TBWO_CompList;
class TBWO_CompListEntry;
class TBWO_CompListGroup;
class TBWO_CompListObj;
class TColl;
class TKClass_FieldDef;
class TKClass_FieldDefs;
class TKClass_Record;
class TKClass_Table;
class TStringList;

// One entry of a comparison list (class id 833): the parameter's field definition (child 1,
// whose unit is the unit of the limit), the limit value (property 2), the factors (3, one per
// line), an option word (4) and a formula (5).
class TKClass_CompListField : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CompListField, TK_Kolvex)
public:
    static constexpr quint8 ObjField = 1;
    static constexpr quint8 PropValue = 2;
    static constexpr quint8 PropFactors = 3;
    static constexpr quint8 PropOptions = 4;
    static constexpr quint8 PropFormula = 5;

    TKClass_FieldDef* GetField() const;
    double Value() const { return GetPVReal(PropValue); }
    void SetValue(double value) { SetPVReal(PropValue, value); }
    QString Factors() const { return GetPVString(PropFactors); }
    void SetFactors(const QString& value) { SetPVString(PropFactors, value); }
    quint32 Options() const { return GetPVWord32(PropOptions); }
    void SetOptions(quint32 value) { SetPVWord32(PropOptions, value); }
    QString Formula() const { return GetPVString(PropFormula); }
    void SetFormula(const QString& value) { SetPVString(PropFormula, value); }
    // The name of the entry's parameter.
    QString FieldName() const;

    void SetToGC(const TBWO_CompListEntry& Old);
    QString UserClassName() const override;

protected:
    TKClass_CompListField() = default;
    void InitProperties() override;
};

// The entries of a list (class id 834).
class TKClass_CompListFields : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CompListFields, TK_Kolvex)
public:
    TKClass_CompListField* Field(qsizetype index) const;
    TKClass_CompListField* AddField(const TKClass_FieldDef& Field, double Value);
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_CompListFields() = default;
    void InitProperties() override;
};

// A comparison list, one set of limit values (class id 835): name (property 1), short name (2),
// its state (3, a date or edition text), the entries (child 4), formulas (5, one per line) and
// an option word (6).
class TKClass_CompList : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CompList, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropShort = 2;
    static constexpr quint8 PropStand = 3;
    static constexpr quint8 ObjFields = 4;
    static constexpr quint8 PropFormulas = 5;
    static constexpr quint8 PropOptions = 6;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString Short() const { return GetPVString(PropShort); }
    void SetShort(const QString& value) { SetPVString(PropShort, value); }
    QString Stand() const { return GetPVString(PropStand); }
    void SetStand(const QString& value) { SetPVString(PropStand, value); }
    QString Formulas() const { return GetPVString(PropFormulas); }
    void SetFormulas(const QString& value) { SetPVString(PropFormulas, value); }
    quint32 Options() const { return GetPVWord32(PropOptions); }
    void SetOptions(quint32 value) { SetPVWord32(PropOptions, value); }
    TKClass_CompListFields* GetFields() const;

    // The entry of the parameter field name (ignoring case); none when the list lacks it.
    TKClass_CompListField* FIELD_Get(const QString& FieldName) const;

    void SetToGC(const TBWO_CompList& Old);
    QString UserClassName() const override { return Name(); }

protected:
    TKClass_CompList() = default;
    void InitProperties() override;
};

// The lists of a group (class id 836).
class TKClass_CompLists : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CompLists, TK_Kolvex)
public:
    TKClass_CompList* List(qsizetype index) const;
    TKClass_CompList* AddList(const QString& Name);
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_CompLists() = default;
    void InitProperties() override;
};

// A group of comparison lists (class id 837), a named collection: name (property 1), short
// name (2), the lists (child 3), formulas (4) and an option word (5).
class TKClass_CompListGroup : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CompListGroup, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropShort = 2;
    static constexpr quint8 ObjLists = 3;
    static constexpr quint8 PropFormulas = 4;
    static constexpr quint8 PropOptions = 5;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString Short() const { return GetPVString(PropShort); }
    void SetShort(const QString& value) { SetPVString(PropShort, value); }
    QString Formulas() const { return GetPVString(PropFormulas); }
    void SetFormulas(const QString& value) { SetPVString(PropFormulas, value); }
    quint32 Options() const { return GetPVWord32(PropOptions); }
    void SetOptions(quint32 value) { SetPVWord32(PropOptions, value); }
    TKClass_CompLists* GetLists() const;

    // The list of the name (ignoring case); none when absent.
    TKClass_CompList* COMPLIST_Get(const QString& Name) const;
    // Appends the names of the lists in order.
    void COMPLIST_GetListNames(TStringList& List) const;

    // Compares the record with the list. The result table is emptied and given the fields 0
    // short name, 1 long name, 2 list value, 3 unit (the list's), 4 the measured value converted
    // into that unit (the program's unit list), 5 factor (converted value / list value) and 6
    // percent; one record per parameter that the list has an entry for and the record a
    // number in, in field order, its record id the parameter's field index. With FieldNames
    // only those fields are compared. Factor and percent stay empty for a list value of 0.
    void LISTCOMPARE_CalculateRecord(const TKClass_CompList& List, const TKClass_Record& Record,
                                     const TKClass_FieldDefs& FieldDefs, const QStringList* FieldNames,
                                     TKClass_Table& Result) const;
    // Whether the value of the field lies outside the list: above the list value after the
    // conversion into the list's unit. False when the list has no entry for the field or the
    // value is no number.
    bool LISTCOMPARE_CalculateField(const TKClass_CompList& List, const TKClass_FieldDef& Field,
                                    const QString& Value) const;

    void SetToGC(const TBWO_CompListGroup& Old);
    QString UserClassName() const override { return Name(); }
    TK_Kolvex* NamedCollectionItems() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_CompListGroup() = default;
    void InitProperties() override;
};

// The comparison-list groups of a data type (class id 838), a named collection.
class TKClass_CompListGroups : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CompListGroups, TK_Kolvex)
public:
    TKClass_CompListGroup* Group(qsizetype index) const;
    TKClass_CompListGroup* AddGroup(const QString& Name);
    // The group of the name (ignoring case); none when absent.
    TKClass_CompListGroup* GROUP_Get(const QString& Name) const;
    // Appends the names of the groups in order.
    void GROUPS_GetList(TStringList& List) const;
    // Appends, for every list of every group, the group name, ": " and the list name, with
    // the list as the line's object.
    void LISTS_GetAll(TStringList& List) const;
    // Whether any group holds a list.
    bool HasLists() const;

    // The groups of an old data type's lists (TBWO_CompListGroup items); the groups held before
    // are freed.
    void SetToGC(const TColl* Groups);
    QString UserClassName() const override;
    TK_Kolvex* NamedCollectionItems() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_CompListGroups() = default;
    void InitProperties() override;
};

// The comparison lists of one data type in a comparison-list file (class id 839): the data
// type's descriptor (property 1), its groups (child 2) and an option word (3).
class TKClass_CompListDatTyp : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CompListDatTyp, TK_Kolvex)
public:
    static constexpr quint8 PropDataType = 1;
    static constexpr quint8 ObjGroups = 2;
    static constexpr quint8 PropOptions = 3;

    QString DataType() const { return GetPVString(PropDataType); }
    void SetDataType(const QString& value) { SetPVString(PropDataType, value); }
    quint32 Options() const { return GetPVWord32(PropOptions); }
    void SetOptions(quint32 value) { SetPVWord32(PropOptions, value); }
    TKClass_CompListGroups* GetGroups() const;

    QString UserClassName() const override { return DataType(); }

protected:
    TKClass_CompListDatTyp() = default;
    void InitProperties() override;
};

// The comparison lists of all data types as the comparison-list file holds them (class id 840,
// "Kolvex20-CompListObj" 2.2): an entry per data type. Files of the previous layout (version
// high 1 or below) are converted on loading.
class TKClass_CompListCollection : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_CompListCollection, TK_Kolvex)
public:
    TKClass_CompListDatTyp* Entry(qsizetype index) const;
    // The entry of the data type (ignoring case); none when absent.
    TKClass_CompListDatTyp* FindDataType(const QString& Code) const;
    TKClass_CompListDatTyp* AddDataType(const QString& Code);

    void SetToGC(const TBWO_CompListObj& Old);
    void LoadKolvexClassFromStream(QIODevice* stream) override;
    void ConvertFromObject(TKBaseObject* source) override;
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_CompListCollection() = default;
    void InitProperties() override;
};

inline constexpr QStringView CompListFileName = u"COMPLIST.SYS";

constexpr quint16 CompListFieldClassID = 833;
constexpr quint16 CompListFieldsClassID = 834;
constexpr quint16 CompListClassID = 835;
constexpr quint16 CompListsClassID = 836;
constexpr quint16 CompListGroupClassID = 837;
constexpr quint16 CompListGroupsClassID = 838;
constexpr quint16 CompListDatTypClassID = 839;
constexpr quint16 CompListCollectionClassID = 840;
