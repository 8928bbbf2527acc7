#pragma once

// The layer family of the project object behind the interfaces that the object's earlier
// families and the project call it through: IKolvexObjectLayerServices
// (projects/KolvexObjectLayerServices.h), IKolvexObjectLayerFunctions
// (projects/KolvexObjectCalcServices.h), IKolvexLayerPictureServices and IKolvexObjectFileReaders
// (projects/KolvexObjectExchangeServices.h). One adapter forwards every method to the
// operation of TKClass_KolvexObject; a method whose operation is not built yet keeps the plain
// behaviour its interface names. The projects library installs it at start.

// Installs the adapter for the four interfaces; the previous implementations are replaced.
void InstallKolvexObjectLayerAdapter();
// Removes it again where it is installed (none installed there afterwards).
void RemoveKolvexObjectLayerAdapter();
