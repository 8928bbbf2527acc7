/*
 * Defines the virtual destructor of the tree adapter outside its header.
 */
#include "core/model/TKE_CustomTreeViewHandler.h"

TKE_CustomTreeViewHandler::~TKE_CustomTreeViewHandler() = default;
