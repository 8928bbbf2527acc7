#pragma once

#include "core/model/TK_Kolvex.h"

class TKClass_Font;
class TKClass_ReportColParams;

// A copy of the parameters and the font of one report column, taken when the drawn grid is made
// (class id 400); the parameters carry the run-time IsEmptyColumn and ColWideDynamic.
class TKClass_KReportColumnDefault : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KReportColumnDefault, TK_Kolvex)
public:
    static constexpr quint8 ObjColParams = 1;
    static constexpr quint8 ObjFont = 2;

    TKClass_ReportColParams* ColParams() const;
    TKClass_Font* Font() const;

protected:
    TKClass_KReportColumnDefault() = default;
    void InitProperties() override;
};
