#pragma once

#include "queries/frames/FRM_KQTemplateDestFields.h"

// The fields a template's WHERE text joins on: project id, number and identifier.
class TKFRM_KQTemplateWhereFields : public TKQTemplateFieldsFrame {
    TK_DECLARE_FRAME(TKFRM_KQTemplateWhereFields, TKQTemplateFieldsFrame)
public:
    explicit TKFRM_KQTemplateWhereFields(QWidget* owner);
};
