#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class TKClass_DictionaryCodeSign;

// The fill components of one layer as the borehole log draws them. The log's component list
// implements it; the SEP3 parse tree fills it (CodeStringGAnteile).
class IKolvexFillComponents {
public:
    // Appends one component: code, norm text, norm extension, intensity, comma flag, original
    // number, percentage, relative width, relative start, two sign numbers, sign and background
    // colour.
    virtual void AddAnteil(const QString& ASignCode, const QString& ASignRepl, const QString& ASignDExt,
                           quint8 AIntensity, bool AUseCommaSeparator, qint32 AOriZahl, qint32 ASignProz,
                           quint8 ARelWide, qint32 ARelStart, quint16 ASignNo1, quint16 ASignNo2, quint32 ASignC,
                           quint32 ABackC) = 0;

protected:
    ~IKolvexFillComponents() = default;
};

// The two consistency slots of a layer: graphic type (0: empty), symbol number and the sign of
// the consistency code's definition (owned by its dictionary).
struct TSEP3_KonsistenzSlot {
    quint8 GraphicType = 0;
    quint16 SymbolNumber = 0;
    const TKClass_DictionaryCodeSign* DrawSign = nullptr;
};
struct TSEP3_Konsistenz {
    TSEP3_KonsistenzSlot Slots[2];
};
