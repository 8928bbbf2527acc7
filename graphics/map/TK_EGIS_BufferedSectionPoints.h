#pragma once

// STORED FORMAT: buffered section lines are stored in map documents (class id 1270). A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_SectionPoints;

// The section lines of one graphic as a cross-section layer last read them (class id 1270): a
// collection of lines of section (class id 220), one per cross section of the graphic.
class TKClass_EGIS_BufferedSectionPoints : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_BufferedSectionPoints, TK_Kolvex)
public:
    TKClass_SectionPoints* Line(qsizetype Index) const;
    // A copy of the line appended.
    TKClass_SectionPoints* AddCopy(const TKClass_SectionPoints& Line);

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_EGIS_BufferedSectionPoints() = default;
    void InitProperties() override;
};
