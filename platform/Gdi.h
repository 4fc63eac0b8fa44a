#pragma once

// Everything a user of the drawing layer calls, in one include: device contexts, bitmaps, raster
// operations, pens, brushes, shapes, edges, frame controls, regions, icons, image lists, colours,
// fonts, text and snapshots.

#include "platform/gdi/BitmapObject.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DcAttributes.h"
#include "platform/gdi/DcClipping.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawText.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/FrameControl.h"
#include "platform/gdi/Frames.h"
#include "platform/gdi/GetObject.h"
#include "platform/gdi/Icon.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/PngFile.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/RegionApi.h"
#include "platform/gdi/Shapes.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SystemParameters.h"
#include "platform/gdi/Text.h"
