#pragma once

#include "core/collections/TStringList.h"
#include "db/connection/KDO_ADCObjectTypeDefs.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

class TKCustomIniFile;

// Enumerations of the archive (ordinals as stored and compared).
enum TADC_TreeEntryType : quint8 {
    AdcTet_Unknown,
    AdcTet_Folder,
    AdcTet_Document,
    AdcTet_Database,
    AdcTet_Project,
    AdcTet_Location,
    AdcTet_InvId,
};

// A set of TADC_TreeEntryType, one bit per ordinal (ADCTreeEntryTypeBit).
using TADC_SetOfTreeEntryTypes = quint32;

enum TADCObjectNode : quint8 {
    adcn_Unknown,
    adcn_DataBase,
    adcn_Project,
    adcn_Location,
    adcn_Measurementpoint,
};

// Options of preparing a document (bits).
enum TADC_PrepareOption : quint8 {
    AdcPo_RaiseException = 1 << 0,
    AdcPo_GraphicDisplay = 1 << 1,
    AdcPo_WithOutGraphicFirstCalc = 1 << 2,
    AdcPo_WithoutUnLoad = 1 << 3,
};
using TADC_PrepareOptions = quint8;

// Options of copying documents (bits).
enum TCopyDocumentOption : quint8 {
    copydo_snchronize = 1 << 0,
    copydo_update = 1 << 1,
    copydo_copynew = 1 << 2,
};
using TCopyDocumentOptions = quint8;

// A set of TADCObjectNode, one bit per ordinal.
using TADCObjectNodes = quint8;
constexpr TADCObjectNodes ADCObjectNodeBit(TADCObjectNode node) { return TADCObjectNodes(1u << node); }
constexpr TADCObjectNodes kADCAllObjectNodes = ADCObjectNodeBit(adcn_DataBase) | ADCObjectNodeBit(adcn_Project) |
                                               ADCObjectNodeBit(adcn_Location) |
                                               ADCObjectNodeBit(adcn_Measurementpoint);

// One allowed document type.
struct TADCObjectTypeDef {
    QString ADC_TYPE;          // extension without dot, "URL", "NULL", or "*" for every other type
    quint8 ADC_ZIP = 0;        // 0 not configured, 1 always compress, 2 never compress
    QString ADC_DESCR;         // description type (upper case)
    bool ADC_STOREDB = true;
    bool ADC_STORELINK = true;
    bool ADC_EDITDOC = true;
    qint32 ADC_MAXDBSIZE = 2048;  // kilobytes
};

// Whether a type may be added and how; filled by the project database from the definitions.
struct TADCAddObjectInfo {
    bool CanAdd = false;
    bool CanStoreInDB = false;
    bool CanStoreLink = false;
    bool FavouredLink = false;
    quint8 ZipOption = 0;
    QString Descriptors;
    bool EditDocument = false;
    qint32 MaxDBSize = 0;  // kilobytes
};

// The archive settings of the ini section "Documents" and its companion sections.
class TADCObjectTypeDefs : public IADCObjectTypeDefs {
public:
    TADCObjectTypeDefs();
    ~TADCObjectTypeDefs() override;
    TADCObjectTypeDefs(const TADCObjectTypeDefs&) = delete;
    TADCObjectTypeDefs& operator=(const TADCObjectTypeDefs&) = delete;

    // Frees the type definitions and default trees and restores the defaults.
    void Init();
    void ReadFromConfigFile(TKCustomIniFile& IniFile) override;

    bool Enabled = true;
    qint32 MaxDBDocSize = 2048;
    qint32 SmallCompression = 5;
    bool RegisterDocDesc = true;
    bool EditAliasNames = true;
    bool EditDocument = true;
    bool AutoFolderStructure = true;
    bool FolderStructureReadOnly = false;
    TADCObjectNodes ObjectNodes = kADCAllObjectNodes;

    qsizetype Count() const { return qsizetype(FItems.size()); }
    TADCObjectTypeDef& Items(qsizetype index) const { return *FItems[size_t(index)]; }
    // Appends a definition (owned).
    TADCObjectTypeDef& Add(const QString& Type);

    // The definition of the type (ignoring case), else the last "*" definition, else none.
    const TADCObjectTypeDef* GetTypeDef(const QString& AType) const;
    // The file-dialog filter of the types that may be added.
    QString GetDocumentTypeIncludeFilter() const;
    // The default folder tree of a link level as its raw ini lines (owned by the set), or none.
    const TStringList* GetDefTree(TADC_TreeEntryType LinkType) const;

private:
    std::vector<std::unique_ptr<TADCObjectTypeDef>> FItems;
    std::unique_ptr<TStringList> FDefTreeDataBase;
    std::unique_ptr<TStringList> FDefTreeProject;
    std::unique_ptr<TStringList> FDefTreeLocation;
    std::unique_ptr<TStringList> FDefTreeMPoint;
};

// The configuration's set when it is one of these, else none.
const TADCObjectTypeDefs* ADCObjectTypeDefsOf(const IADCObjectTypeDefs* Defs);
