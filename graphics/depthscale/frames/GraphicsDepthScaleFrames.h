#pragma once

// The start of the depth-scale frames: the frame classes named for the registration table and
// the elevations a depth scale takes from the cross section it lies in.

class TKStartupSteps;
class TK_Kolvex;

// The highest and lowest elevation of the cross section whose scene holds the object; false
// (nothing written) outside a section. The section frames install it.
using TDepthScaleSectionHeights = bool (*)(const TK_Kolvex* Object, double& MinNN, double& MaxNN);
void InstallDepthScaleSectionHeights(TDepthScaleSectionHeights Heights);
// The installed answer; false without one.
bool DepthScaleSectionHeights(const TK_Kolvex* Object, double& MinNN, double& MaxNN);

void StartGraphicsDepthScaleFrames();
void RegisterGraphicsDepthScaleFramesStartupSteps(TKStartupSteps& Steps);
