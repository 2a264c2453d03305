// Property IDs and event codes of the host's property sets. Every value is a
// 32-bit key: 0x1000xx common control properties, 0x2000xx properties the module
// sets on host elements, 0x3000xx host object pointers, the control base's
// events and the host's button event, 0x400000 up the string slots, 0x41xxxxx and
// 0x42xxxxx the components' own properties and 0x43xxxxx their events.
#pragma once

// Entries of a message set and of an event set. The names of 0 to 2 and 6 are
// ours; the host only numbers them.
constexpr int PID_MESSAGE_CODE = 0;
constexpr int PID_MESSAGE_PARAM1 = 1;
constexpr int PID_MESSAGE_PARAM2 = 2;  // a mouse message's x in the low word, y in the high
constexpr int PID_EVENT_ID = 4;
constexpr int PID_REPORTED_HOST_WINDOW = 6;  // what a control's GetProperties reports

// Common control properties.
constexpr int PID_LEFT = 0x100001;
constexpr int PID_TOP = 0x100002;
constexpr int PID_WIDTH = 0x100003;
constexpr int PID_HEIGHT = 0x100004;
constexpr int PID_VISIBLE = 0x100005;
constexpr int PID_DISABLED = 0x100006;
constexpr int PID_FADE_MAX_ALPHA = 0x100007;
constexpr int PID_TREE_FLAG_A = 0x100008;
constexpr int PID_TOOLTIP = 0x100009;
constexpr int PID_TAG_VALUE = 0x10000a;
constexpr int PID_LAYOUT_A = 0x10000b;
constexpr int PID_LAYOUT_QUAD_A = 0x10000c;
constexpr int PID_LAYOUT_QUAD_B = 0x10000d;
constexpr int PID_SHOW_FADE_MS = 0x10000e;
constexpr int PID_HIDE_FADE_MS = 0x10000f;
constexpr int PID_TREE_FLAG_B = 0x10001c;
constexpr int PID_HOST_FLAG = 0x10001d;
constexpr int PID_AUX_VALUE = 0x10001e;
constexpr int PID_PROPERTY_FILE = 0x10001f;
constexpr int PID_PERCENT = 0x100020;
constexpr int PID_TOOLTIP_MARKUP = 0x100021;
constexpr int PID_HOST_VALUE = 0x100022;
constexpr int PID_LAYOUT_B = 0x100023;
constexpr int PID_LAYOUT_C = 0x100024;
constexpr int PID_LAYOUT_D = 0x100025;
constexpr int PID_TOOLTIP_STYLE = 0x100028;
constexpr int PID_DECORATION_SHOW = 0x100800;
constexpr int PID_DECORATION_PARAM = 0x100801;
constexpr int PID_INHERITED = 0x101502;
constexpr int PID_H_ALIGN = 0x101a01;

// Rotation of a single-frame image, set by the wheel on its image.
constexpr int PID_ROTATE_ENABLE = 0x10002a;
constexpr int PID_ROTATE_CENTER_X = 0x10002b;
constexpr int PID_ROTATE_CENTER_Y = 0x10002c;
constexpr int PID_ROTATE_ANGLE = 0x10002d;

// Set by the module on host elements.
constexpr int PID_FILL_MODE = 0x200000;  // 1 fills
constexpr int PID_ITEM_NAME = 0x200005;
constexpr int PID_FILL_COLOR = 0x20000a;

// Host objects handed to a control, as unsigned pointer values.
constexpr int PID_ELEMENT_HOST = 0x300000;
constexpr int PID_ELEMENT_TREE = 0x300001;
constexpr int PID_HOST_WINDOW = 0x300002;
constexpr int PID_LAYOUT_MANAGER = 0x300003;

// Events of the control base, and the host's button event.
constexpr int EVT_RECT_CHANGED = 0x300011;
constexpr int EVT_SHOWN = 0x300012;
constexpr int EVT_HIDDEN = 0x300013;
constexpr int EVT_FADE_IN_DONE = 0x300016;
constexpr int EVT_FADE_OUT_DONE = 0x300017;
constexpr int EVT_BUTTON_CLICKED = 0x300200;

// String slots: PID_STRING_SLOT_0 + i for i below STRING_SLOT_COUNT.
constexpr int PID_STRING_SLOT_0 = 0x400000;
constexpr int STRING_SLOT_COUNT = 24;

// Card hand and card hand control.
constexpr int PID_CARD_LIST = 0x10001b;
constexpr int PID_CARD_IMAGE = 0x4100300;
constexpr int PID_CARD_EXTRA_IMAGE = 0x4100301;
constexpr int PID_CARD_FORWARD = 0x4100302;
constexpr int PID_CARD_HORIZONTAL = 0x4100303;
constexpr int PID_CARD_ANCHOR_X = 0x4100304;
constexpr int PID_CARD_ANCHOR_Y = 0x4100305;
constexpr int PID_CARD_RAISE = 0x4100306;
constexpr int PID_CARD_SPACING = 0x4100307;
constexpr int PID_CARD_BAND_COLOR = 0x4100308;
constexpr int PID_CARD_MARKED = 0x4100309;
constexpr int PID_CARD_MARK_COLOR = 0x410030a;

// Cell grid and colour grid panel.
constexpr int PID_GRID_HGAP = 0x4100501;
constexpr int PID_GRID_VGAP = 0x4100502;
constexpr int PID_GRID_CELL_WIDTH = 0x4100503;
constexpr int PID_GRID_CELL_HEIGHT = 0x4100504;
constexpr int PID_GRID_FRAME = 0x4100505;
constexpr int PID_GRID_FRAME_COLOR = 0x4100506;
constexpr int PID_GRID_ROWS = 0x4200100;
constexpr int PID_GRID_COLUMNS = 0x4200101;
constexpr int PID_GRID_CELLS = 0x4200102;
constexpr int EVT_GRID_CELL_CLICKED = 0x4300200;
constexpr int PID_GRID_EVENT_CELL = 0x4300201;
constexpr int PID_GRID_EVENT_COLOR = 0x4300202;

// Number display.
constexpr int PID_NUMBER_IMAGE = 0x4100600;
constexpr int PID_NUMBER_VALUE = 0x4100601;
constexpr int PID_NUMBER_DIGITS = 0x4100602;
constexpr int PID_NUMBER_SPACING = 0x4100603;
constexpr int PID_NUMBER_LEADING_ZEROS = 0x4100604;

// Rotating wheel.
constexpr int PID_WHEEL_SPIN = 0x10002e;
constexpr int PID_WHEEL_IMAGE = 0x100a00;
constexpr int PID_WHEEL_ADD_TIME = 0x4100700;
constexpr int PID_WHEEL_SUB_TIME = 0x4100701;
constexpr int PID_WHEEL_AV_TIME = 0x4100702;
constexpr int PID_WHEEL_STOP_ANGLE = 0x4100703;
constexpr int PID_WHEEL_MAX_SPEED = 0x4100704;
constexpr int EVT_WHEEL_STOPPED = 0x4300705;
constexpr int EVT_WHEEL_DECELERATING = 0x4300706;

// Slot grid.
constexpr int PID_SLOTGRID_LINE_WIDTH = 0x10110b;
constexpr int PID_SLOTGRID_CELL_WIDTH = 0x4100401;
constexpr int PID_SLOTGRID_CELL_HEIGHT = 0x4100402;
constexpr int PID_SLOTGRID_HIGHLIGHT = 0x4100403;
constexpr int PID_SLOTGRID_HIGHLIGHT_PARAM = 0x4100404;
constexpr int PID_SLOTGRID_BORDER = 0x4100405;
constexpr int PID_SLOTGRID_HOVER_LIMIT = 0x4100406;
constexpr int PID_SLOTGRID_ROWS = 0x4200000;
constexpr int PID_SLOTGRID_COLUMNS = 0x4200001;
constexpr int PID_SLOTGRID_ITEMS = 0x4200002;
constexpr int EVT_SLOTGRID_CLICK = 0x4300100;
constexpr int EVT_SLOTGRID_HOVER = 0x4300101;
constexpr int EVT_SLOTGRID_LEAVE = 0x4300102;
constexpr int PID_SLOTGRID_EVENT_INDEX = 0x4300103;
constexpr int PID_SLOTGRID_EVENT_VALUE = 0x4300104;

// Time counter.
constexpr int PID_TIMER_LIMIT_A = 0x4100200;
constexpr int PID_TIMER_LIMIT_B = 0x4100201;
constexpr int PID_TIMER_DISPLAY_MODE = 0x4100202;
constexpr int PID_TIMER_BAR_DIRECTION = 0x4100203;
constexpr int PID_TIMER_COUNT_UP = 0x4100204;
constexpr int PID_TIMER_WARN_SECONDS = 0x4100205;
constexpr int PID_TIMER_DIGIT_SPACING = 0x4100206;
constexpr int PID_TIMER_DIGIT_X = 0x4100207;
constexpr int PID_TIMER_DIGIT_Y = 0x4100208;
constexpr int PID_TIMER_LEADING_ZEROS = 0x4100209;
constexpr int PID_TIMER_BAR_IMAGE = 0x410020a;
constexpr int PID_TIMER_BAR_BACK_IMAGE = 0x410020b;
constexpr int PID_TIMER_TIME = 0x410020c;
constexpr int PID_TIMER_DIGIT_IMAGE = 0x410020d;
constexpr int PID_TIMER_RUN = 0x410020e;
