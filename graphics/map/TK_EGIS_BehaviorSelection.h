#pragma once

// STORED FORMAT: the selection behaviour is kept in the user's map behaviour (class XML in the
// per-user store). A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TStringList;

// Which layers a click or drag selects in.
enum TTargetModeEnum : quint8 { tm_AllLayers, tm_ActiveOnly, tm_TopMost };

// How a map view selects: insert mode, target layers, geometry, colour and outline.
class TKClass_EGIS_BehaviorSelection : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_BehaviorSelection, TK_Kolvex)
public:
    static constexpr quint8 PropInsertMode = 1;
    static constexpr quint8 PropTargetMode = 2;
    static constexpr quint8 PropGeometry = 3;
    static constexpr quint8 PropColor = 4;
    static constexpr quint8 PropShowOnlySelectionOutline = 5;

    quint8 InsertMode() const { return GetPVByte(PropInsertMode); }
    void SetInsertMode(quint8 Value) { SetPVByte(PropInsertMode, Value); }
    TTargetModeEnum TargetMode() const;
    void SetTargetMode(TTargetModeEnum Value) { SetPVByte(PropTargetMode, Value); }
    quint8 Geometry() const { return GetPVByte(PropGeometry); }
    void SetGeometry(quint8 Value) { SetPVByte(PropGeometry, Value); }
    // A colour value, red in the lowest byte.
    qint32 Color() const { return GetPVInt32(PropColor); }
    void SetColor(qint32 Value) { SetPVInt32(PropColor, Value); }
    bool ShowOnlySelectionOutline() const { return GetPVBoolean(PropShowOnlySelectionOutline); }
    void SetShowOnlySelectionOutline(bool Value) { SetPVBoolean(PropShowOnlySelectionOutline, Value); }

    // The texts of the target modes in enumeration order (messages 4998, 4997, 4872); the list
    // is cleared first.
    static void FillSelectionTargets(TStringList& AList);
    // The target mode whose text equals the name ignoring case; tm_AllLayers when none does.
    static TTargetModeEnum GetTargetModeEnumByName(const QString& AName);
    // The position of TargetMode in that list; -1 when not found.
    qint32 GetCurrentTargetModeIndex() const;

    // Message 5077 "Selection properties".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 179; }

protected:
    TKClass_EGIS_BehaviorSelection() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
