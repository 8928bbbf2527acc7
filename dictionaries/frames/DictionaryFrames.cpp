#include "dictionaries/frames/DictionaryFrames.h"

#include "dictionaries/CodeTransformerServices.h"

#include "dictionaries/frames/DictionaryEditQuery.h"
#include "dictionaries/frames/FRM_DictCodeTransformDictionary.h"
#include "dictionaries/frames/FRM_DictCodeTransformItem.h"
#include "dictionaries/frames/FRM_DictCodeTransformer.h"
#include "dictionaries/frames/FRM_SvzCodeTransformDictionary.h"
#include "dictionaries/frames/FRM_SvzCodeTransformItem.h"
#include "dictionaries/frames/FRM_DictionaryCode.h"
#include "dictionaries/frames/FRM_DictionaryCodeDef.h"
#include "dictionaries/frames/FRM_DictionaryCodeSign.h"
#include "dictionaries/frames/FRM_DictionaryDescription.h"
#include "dictionaries/frames/FRM_DictionaryRegistrationItem.h"
#include "dictionaries/frames/FRM_DictionaryTreeNode.h"
#include "ui/frames/KolvexFrameRegistration.h"

void StartDictionaryFrames()
{
    InstallDictionaryEditQuery();
    // The frame-class table pairs the model classes with these frames by name.
    for (TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_DictionaryDescription>(), FrameClassOf<TKFRM_DictionaryCode>(),
          FrameClassOf<TKFRM_DictionaryCodeDef>(), FrameClassOf<TKFRM_DictionaryCodeSign>(),
          FrameClassOf<TKFRM_DictionaryTreeNode>(), FrameClassOf<TKFRM_DictionaryRegistrationItem>(),
          // The transformer frames pair with the layer descriptions' conversion models.
          FrameClassOf<TKFRM_DictCodeTransformer>(), FrameClassOf<TKFRM_DictCodeTransformDictionary>(),
          FrameClassOf<TKFRM_DictCodeTransformItem>(), FrameClassOf<TKFRM_SvzCodeTransformDictionary>(),
          FrameClassOf<TKFRM_SvzCodeTransformItem>()})
        RegisterFrameClassName(frame);
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKFrame_DictCodeTransformerTabs>());
}

void StopDictionaryFrames()
{
    UninstallDictionaryEditQuery();
}
