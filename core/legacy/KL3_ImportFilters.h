#pragma once

// STORED FORMAT (read only): the SEP import and export filters ("Kolvex20-IXFLTS",
// "IMEXFLTR.SYS") and the sounding import filters ("Kolvex-SONFLT", "SONIFLTR.SYS") of the
// previous major version. A change needs a round-trip test against the legacy fixtures.

#include "core/legacy/KL3_SClasses.h"

#include <QtCore/QChar>
#include <QtCore/QString>

// A field of a SEP header line (2004).
class TSVO_SEPEntry : public TSObject {
    TK_DECLARE_CLASS(TSVO_SEPEntry, TSObject)
public:
    void Load(TSReader& reader) override;
    quint8 LineNr = 0;  // line
    quint8 FBeg = 0;    // start column
    quint8 FLen = 0;    // length
    quint8 FDec = 0;    // decimals
    quint8 FPos = 0;    // position
};

// The filter of one SEP header (2005).
class TSVO_SEPFltr : public TSObject {
    TK_DECLARE_CLASS(TSVO_SEPFltr, TSObject)
public:
    void Load(TSReader& reader) override;
    qsizetype EntryCount() const { return Entrys ? Entrys->Count() : 0; }
    TSVO_SEPEntry* Entry(qsizetype index) const { return static_cast<TSVO_SEPEntry*>(Entrys->At(index)); }
    QString HeadDesc;       // the SEP header the filter applies to
    TKOwned<TColl> Entrys;  // of TSVO_SEPEntry
};

// The SEP filters (2006, root of "Kolvex20-IXFLTS"): the family header with a text identifier,
// then the collection of TSVO_SEPFltr. Kept in this old form for the SEP import and export.
class TSVO_SEPFltrs : public TColl {
    TK_DECLARE_CLASS(TSVO_SEPFltrs, TColl)
public:
    TKBaseObject* GetItem(TSReader& reader) override;
    void Load(TSReader& reader) override;
    TSVO_SEPFltr* Item(qsizetype index) const { return static_cast<TSVO_SEPFltr*>(At(index)); }
    // The first filter whose HeadDesc equals the description ignoring case, none otherwise.
    TSVO_SEPFltr* GetFltr(const QString& description) const;
};

// Loads a SEP filter file ("IMEXFLTR.SYS"): LoadStreamObjectFromFile with "Kolvex20-IXFLTS" and
// 1630, in text mode 0; text mode 3 afterwards, also on failure. The caller owns the result.
TKOwned<TSVO_SEPFltrs> LoadSEPFilterFile(const QString& fileName);
// The process-wide SEP filters of the SEP import and export (none until the system files set
// them; the holder owns them).
TSVO_SEPFltrs* SEPImportExportFilters();
void SetSEPImportExportFilters(TKOwned<TSVO_SEPFltrs> filters);

// A sounding (data-sequence) import filter (2007).
class TSVO_SONFltr : public TSObject {
    TK_DECLARE_CLASS(TSVO_SONFltr, TSObject)
public:
    static constexpr int ColumnCount = 16;
    void Load(TSReader& reader) override;
    QString Descriptor;
    QString DisplayName;
    qint32 Options = 0;
    bool IsUniPlot = false;
    qint16 ColOffset = 0;
    qint16 ColNumb = 0;
    qint16 DepthNumb = 0;
    QChar DecChar;          // decimal separator
    qint16 DefRedukF = 1;   // reduction factor; a stored 0 becomes 1
    qint16 DecV[ColumnCount] = {};  // decimals per column
    QString SeriesName[ColumnCount];
};

// The sounding filters (2008, root of "Kolvex-SONFLT").
class TSVO_SONFltrs : public TColl {
    TK_DECLARE_CLASS(TSVO_SONFltrs, TColl)
public:
    TKBaseObject* GetItem(TSReader& reader) override;
    void Load(TSReader& reader) override;
    TSVO_SONFltr* Item(qsizetype index) const { return static_cast<TSVO_SONFltr*>(At(index)); }
};
