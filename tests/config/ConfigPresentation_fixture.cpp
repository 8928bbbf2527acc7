// The recording tree-view handler and the list view of the object model's tests, for the
// presentation of the configuration classes.
#include "tests/core/model/TK_KolvexPresentation_fixture.cpp"
