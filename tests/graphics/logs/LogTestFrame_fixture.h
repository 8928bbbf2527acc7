#pragma once

#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_GraphicGroup.h"

class TKClass_LoadedKolvexObject;
class TKClass_ScaleParams;

// A single-object frame of the log tests and benchmarks on the real group: its placement,
// element collection and scale parameters (3), its page split and the frame object the caller
// enters.
class TKClass_LogTestFrame : public TKClass_GraphicGroup {
    TK_DECLARE_CLASS(TKClass_LogTestFrame, TKClass_GraphicGroup)
public:
    TKClass_ScaleParams* ScaleParams() const;
    TKClass_ScaleParams* GetGroupScaleProperties() override { return ScaleParams(); }
    TKClass_LoadedKolvexObject* GetFirstFrameObject() override { return FrameObject; }
    TFlexPages* GetGroupFlexPages() override { return &FlexPages; }

    TKClass_LoadedKolvexObject* FrameObject = nullptr;   // not owned
    TFlexPages FlexPages;

protected:
    TKClass_LogTestFrame() = default;
    void InitProperties() override;
};
constexpr quint16 LogTestFrameClassID = 64203;
