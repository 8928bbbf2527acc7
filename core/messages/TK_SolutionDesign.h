#pragma once

// STORED FORMAT: SOLUTION.SYS is a class stream of these classes. A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"

class TKClass_IDList;
class TKClass_StringResources;

// A picture of the solution (class id 376).
class TKClass_SolutionData : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SolutionData, TK_Kolvex)
public:
    static constexpr quint8 PropData = 1;

    // The held stream, or none; owned by the property.
    TKolvexStream* Data() const { return GetStreamProperty(PropData); }
    // The property owns the stream from then on (the one held before is not released).
    void SetData(TKolvexStream* stream) { SetStreamProperty(PropData, stream); }
    // Empties the held stream, or gives the property an empty one.
    void PrepareData() { PrepareStreamProperty(PropData); }

protected:
    TKClass_SolutionData() = default;
    void InitProperties() override;
};

// Nine texts describing the solution (class id 378).
class TKClass_SolutionResources : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SolutionResources, TK_Kolvex)
public:
    static constexpr quint8 PropKolvexCaption = 1;
    static constexpr quint8 PropVandrelCaption = 2;
    static constexpr quint8 PropRightsNotice = 3;
    static constexpr quint8 PropEdition = 4;
    static constexpr quint8 PropSolutionMakers = 5;
    static constexpr quint8 PropWebSite = 6;
    static constexpr quint8 PropHelpFile = 7;
    static constexpr quint8 PropSolutionName = 8;   // also the settings name of the solution
    static constexpr quint8 PropSolutionVersion = 9;

    QString KolvexCaption() const { return GetPVString(PropKolvexCaption); }
    void SetKolvexCaption(const QString& value) { SetPVString(PropKolvexCaption, value); }
    QString VandrelCaption() const { return GetPVString(PropVandrelCaption); }
    void SetVandrelCaption(const QString& value) { SetPVString(PropVandrelCaption, value); }
    QString RightsNotice() const { return GetPVString(PropRightsNotice); }
    void SetRightsNotice(const QString& value) { SetPVString(PropRightsNotice, value); }
    QString Edition() const { return GetPVString(PropEdition); }
    void SetEdition(const QString& value) { SetPVString(PropEdition, value); }
    QString SolutionMakers() const { return GetPVString(PropSolutionMakers); }
    void SetSolutionMakers(const QString& value) { SetPVString(PropSolutionMakers, value); }
    QString WebSite() const { return GetPVString(PropWebSite); }
    void SetWebSite(const QString& value) { SetPVString(PropWebSite, value); }
    QString HelpFile() const { return GetPVString(PropHelpFile); }
    void SetHelpFile(const QString& value) { SetPVString(PropHelpFile, value); }
    QString SolutionName() const { return GetPVString(PropSolutionName); }
    void SetSolutionName(const QString& value) { SetPVString(PropSolutionName, value); }
    QString SolutionVersion() const { return GetPVString(PropSolutionVersion); }
    void SetSolutionVersion(const QString& value) { SetPVString(PropSolutionVersion, value); }

protected:
    TKClass_SolutionResources() = default;
    void InitProperties() override;
};

// The method settings of the solution (class id 752).
class TKClass_SolutionMethods : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SolutionMethods, TK_Kolvex)
public:
    static constexpr quint8 ObjHiddenMethods = 1;

    // The ids of the program's methods the solution hides.
    TKClass_IDList* HiddenMethods() const;

protected:
    TKClass_SolutionMethods() = default;
    void InitProperties() override;
};

// A customer solution (class id 377): its pictures, texts, the messages that override the
// program's own, and method settings. Stored as "Kolvex-SolutionDesign" 2.0; files of major
// version 1 hold 8-bit texts and are read with stream text mode 0.
class TKClass_SolutionDesign : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_SolutionDesign, TK_Kolvex)
public:
    static constexpr quint8 ObjInfoImage = 1;
    static constexpr quint8 ObjIcon = 2;
    static constexpr quint8 ObjResources = 3;
    static constexpr quint8 ObjStringResources = 4;
    static constexpr quint8 ObjSolutionMethods = 5;

    TKClass_SolutionData* InfoImage() const { return GetObjectAs<TKClass_SolutionData>(ObjInfoImage); }
    TKClass_SolutionData* Icon() const { return GetObjectAs<TKClass_SolutionData>(ObjIcon); }
    TKClass_SolutionResources* Resources() const { return GetObjectAs<TKClass_SolutionResources>(ObjResources); }
    TKClass_StringResources* StringResources() const;
    TKClass_SolutionMethods* SolutionMethods() const
    {
        return GetObjectAs<TKClass_SolutionMethods>(ObjSolutionMethods);
    }

    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    // Checks the header (1633 for another file type, 1627 for a newer version); a file of major
    // version 1 is loaded with stream text mode 0, the mode before is restored afterwards, also
    // when loading fails.
    void LoadKolvexClassFromStream(QIODevice* stream) override;

protected:
    TKClass_SolutionDesign() = default;
    void InitProperties() override;
};

// The solution design of the run: created by CreateSolutionDesign (replacing an earlier one),
// released by FreeSolutionDesign; none when the installation has none.
void CreateSolutionDesign();
void FreeSolutionDesign();
TKClass_SolutionDesign* SolutionDesign();
// A solution design exists and its SolutionName is "Haldenrup" without regard to case.
bool IsSpecialCustomerSolution();
