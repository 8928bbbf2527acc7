#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class TKolvexSpin;

// The common pattern of the element style frames (lines, fonts, texts, signs, positions):
// SetupEdits fills the controls under the in-setup flag (FillEdits) and then fills the
// sub-frames; a change handler writes one property through Edit, which does nothing while
// filling or unbound and posts the handler's one change code after the write; help mode fills
// fixed sample values (FillHelpValues). Sub-frames are made at a top inside the frame panel,
// get a fixed name and are bound to the frame's object or to a child object of it.
class TKElementPropertyFrame : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKElementPropertyFrame, TK3PropertyFrame)
public:
    // Picks the object a sub-frame edits from the frame's object (which may be null).
    using TSubObject = std::function<TK_Kolvex*(TK_Kolvex*)>;

    explicit TKElementPropertyFrame(QWidget* owner);

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The sub-frames in the order they were made.
    const std::vector<TK3PropertyFrame*>& SubFrames() const { return FSubFrames; }

    // The number typed into a spin edit, bounded to its range; none for an empty edit or a text
    // that is no number.
    static std::optional<double> TypedValue(const TKolvexSpin* spin);
    // An ancestor of the object is of the class of the name (found in the frame-key index or the
    // class registry, so classes of libraries above this one count once they exist).
    static bool InsideClassNamed(const TK_Kolvex* object, const char* ClassName);

protected:
    // Fills the controls from the bound object (the in-setup flag is set; the object may be
    // null). Sub-frames are filled after it.
    virtual void FillEdits() {}
    // Fills the controls with the sample values of the help pictures.
    virtual void FillHelpValues() {}

    // A sub-frame of the class (none for a null or abstract class) at (ALeft, ATop) of the frame
    // panel, named, bound through the selector (the frame's own object without one).
    TK3PropertyFrame* AddSubFrame(TK3PropertyFrameClass FrameClass, const QString& AName, qint32 ALeft, qint32 ATop,
                                  TSubObject Select = {});
    // The same for a frame class known by name only (a frame of a library above); none while no
    // library has registered it.
    TK3PropertyFrame* AddSubFrameByName(const QString& FrameClassName, const QString& AName, qint32 ALeft,
                                        qint32 ATop, TSubObject Select = {});
    // Sub-frames of the classes one below the other from the top of the frame panel, each bound
    // to the frame's own object; the frame ends below the last one and is as wide as the widest.
    // A class given by name that no library has registered is left out.
    struct TStackedFrame {
        TK3PropertyFrameClass FrameClass;   // or null with a FrameClassName
        const char* FrameClassName;
        const char* Name;
    };
    std::vector<TK3PropertyFrame*> StackSubFrames(std::initializer_list<TStackedFrame> Frames);
    // Shows or hides a sub-frame; a hidden one is neither bound nor filled.
    void ShowSubFrame(TK3PropertyFrame* frame, bool visible);

    // The edit pattern: nothing while filling or without an object of the class; otherwise the
    // write, then the change code (0: none).
    template <class T, class F>
    bool Edit(quint16 ChangeCode, F&& Write)
    {
        if (FInSetup)
            return false;
        T* object = PropertyObjectAs<T>();
        if (!object)
            return false;
        Write(*object);
        if (ChangeCode != 0)
            PropertyChange(ChangeCode);
        return true;
    }

private:
    struct TSubFrame {
        TK3PropertyFrame* Frame;
        TSubObject Select;
        bool Active;   // shown: bound and filled
    };
    TK3PropertyFrame* AddMadeSubFrame(TK3PropertyFrame* frame, TSubObject Select);
    void BindSubFrame(const TSubFrame& sub);

    std::vector<TSubFrame> FSubFrameBindings;
    std::vector<TK3PropertyFrame*> FSubFrames;
};
