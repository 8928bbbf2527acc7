#pragma once

// The frames of the layout lists (layouts, groups, reports, pictures, favoured layouts) and of
// the quick-view settings a layout offers in the layout overview. Registered by name, so that the frame-class registration table's rows for them switch on.
void RegisterGraphicsLayoutFrames();
