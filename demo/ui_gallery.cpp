/*
 * Builds one scrolling page that shows the interface controls together, with a theme and pictures
 * made in code. The builder sets up a full-size panel holding a scroll area, a margin and a
 * column, and then passes the column to four helpers that each append their rows. The order of
 * those calls is therefore the order on the page. The theme sits on the root panel so that the
 * controls below can use it. Parents own the nodes, and the helpers keep only plain pointers while
 * they configure them.
 */
#include "demo/ui_gallery.h"

#include "engine/render/image.h"
#include "engine/render/image_texture.h"
#include "engine/scene/scene_registration.h"
#include "engine/ui/button.h"
#include "engine/ui/button_group.h"
#include "engine/ui/center_container.h"
#include "engine/ui/check_box.h"
#include "engine/ui/check_button.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/folder_dialog.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/h_separator.h"
#include "engine/ui/h_slider.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/option_button.h"
#include "engine/ui/panel.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/tab_container.h"
#include "engine/ui/texture_progress_bar.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/theme.h"
#include "engine/ui/v_separator.h"
#include "engine/ui/vbox_container.h"

namespace demo {

using namespace eng;

namespace {

// A small picture drawn in code: a diagonal blend between two colours.
std::shared_ptr<ImageTexture> blend_texture(int w, int h, Color a, Color b) {
    auto image = Image::create(w, h);
    // The blend weight is 0 at the top left and 1 at the bottom right: in a 64 by 64 picture the
    // last pixel gives 126 / 126. The divisor needs w + h to be above 2.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image->set_pixel(x, y, a.lerp(b, float(x + y) / float(w + h - 2)));
    return ImageTexture::create_from_image(image);
}

// Holds two levels of button style and the spacing of the page. Styles are looked up by the type
// and variation names, so a name here has to match the one a control asks for.
std::shared_ptr<Theme> gallery_theme() {
    auto theme = std::make_shared<Theme>();
    theme->set_type_variation("button_magenta", "Button");
    auto magenta = std::make_shared<StyleBoxFlat>(Color(0.55f, 0.1f, 0.45f));
    magenta->set_content_margin_all(8);
    magenta->set_corner_radius(6);
    theme->set_stylebox("normal", "button_magenta", magenta);
    theme->set_color("font_color", "button_magenta", Color::WHITE);
    // A variation of a variation: it sets only the larger font, while the box and the white text
    // come from button_magenta and the rest from Button.
    theme->set_type_variation("button_magenta_main", "button_magenta");
    theme->set_font_size("font_size", "button_magenta_main", 22);
    // Set for the type, so it reaches each MarginContainer of the gallery: the page margin, the
    // one around the caption and the one in the colour tab.
    for (std::string_view side : {"margin_left", "margin_top", "margin_right", "margin_bottom"})
        theme->set_constant(side, "MarginContainer", 24);
    theme->set_constant("separation", "VBoxContainer", 12);
    return theme;
}

// A control that takes its share of the row, named after its text.
template <class T>
T* row_item(Node* row, const char* text) {
    // The text is passed twice, first as the node name and then as the caption, so T needs a
    // constructor that takes a text. The row owns the item.
    auto* item = row->add_new<T>(text, text);
    // Items that all expand with the same default weight share the spare width of the row.
    item->set_h_size_flags(Control::SIZE_EXPAND_FILL);
    return item;
}

void add_buttons(Node* column) {
    auto* row = column->add_new<HBoxContainer>();
    row_item<Button>(row, "Button");
    auto* toggle = row_item<Button>(row, "Toggle");
    toggle->set_toggle_mode(true);
    toggle->set_pressed(true);
    row_item<Button>(row, "Disabled")->set_disabled(true);
    row_item<Button>(row, "Magenta")->set_theme_type_variation("button_magenta_main");

    // One group shared by the three buttons makes them exclusive: pressing one releases the
    // others.
    auto group = std::make_shared<ButtonGroup>();
    auto* choices = column->add_new<HBoxContainer>();
    for (const char* name : {"Easy", "Normal", "Hard"}) {
        auto* b = row_item<Button>(choices, name);
        b->set_toggle_mode(true);
        b->set_button_group(group);
    }
    // Has to follow the loop, since front() needs at least one button in the group. It gives the
    // row a choice from the start.
    group->get_buttons().front()->set_pressed(true);

    auto* checks = column->add_new<HBoxContainer>();
    row_item<CheckBox>(checks, "Check box")->set_pressed(true);
    row_item<CheckButton>(checks, "Check button");

    auto* long_texts = column->add_new<HBoxContainer>();
    row_item<Button>(long_texts, "A long text on a button wraps by words")
        ->set_autowrap_mode(AutowrapMode::Word);
    row_item<Button>(long_texts, "A long text on a button ends in an ellipsis when it runs out of room")
        ->set_text_overrun_behavior(OverrunBehavior::TrimEllipsis);

    auto* folders = column->add_new<HBoxContainer>();
    auto* choose = row_item<Button>(folders, "Choose a folder");
    auto* chosen = row_item<Label>(folders, "No folder chosen");
    chosen->set_text_overrun_behavior(OverrunBehavior::TrimEllipsis);
    // The dialog is a child of the same row as the button and the label, so the plain pointers
    // captured below belong to nodes that are destroyed together with the row.
    auto* dialog = folders->add_new<FolderDialog>();
    choose->pressed.connect(dialog, [dialog] { dialog->popup_centered(); });
    // The chosen path goes straight into the label. A path can be much longer than the space
    // there, hence the ellipsis set above.
    dialog->dir_selected.connect(chosen, [chosen](const std::string& path) { chosen->set_text(path); });
}

void add_ranges(Node* column) {
    auto* slider = column->add_new<HSlider>();
    slider->set_ticks(11);
    slider->set_value(40);
    auto* bar = column->add_new<ProgressBar>();
    bar->set_value(65);
    auto* textured = column->add_new<TextureProgressBar>();
    // Both pictures are 256 by 24, so the coloured one lies exactly over the grey one and the
    // uncovered part shows how much is left.
    textured->set_under_texture(blend_texture(256, 24, Color(0.2f, 0.2f, 0.2f), Color(0.3f, 0.3f, 0.3f)));
    textured->set_progress_texture(blend_texture(256, 24, Color(0.9f, 0.2f, 0.2f), Color(1.0f, 0.8f, 0.2f)));
    // Slightly see-through, so a little of the grey picture shows under the filled part.
    textured->set_tint_progress(Color(1, 1, 1, 0.9f));
    textured->set_value(30);
}

void add_text(Node* column) {
    auto* label = column->add_new<Label>(
        "Label",
        "A label wraps its text at the width of its container, word by word, so long lines stay readable.");
    label->set_autowrap_mode(AutowrapMode::WordSmart);
    auto* rich = column->add_new<RichTextLabel>(
        "RichText",
        "[b]Rich[/b] text: [i]italics[/i], [color=#ff8040]colour[/color], "
        "[bgcolor=#204060]background[/bgcolor], "
        "[font_size=24]size[/font_size], [url=gallery]a link[/url], a [pulse freq=1.5]pulse[/pulse], a "
        "[wave amp=40 freq=6]wave[/wave] and a [shake rate=12 level=8]shake[/shake].\n"
        "[center]Centred line[/center]");
    // The height follows the text. No minimum size is set here, so the column learns the needed
    // height from the content.
    rich->set_fit_content(true);
    auto* option = column->add_new<OptionButton>();
    for (const char* q : {"Low quality", "Medium quality", "High quality"}) option->add_item(q);
    auto* edit = column->add_new<LineEdit>();
    edit->set_placeholder("Type a name");
}

void add_panels(Node* column) {
    column->add_new<HSeparator>();
    auto* row = column->add_new<HBoxContainer>();
    auto* grid = row->add_new<GridContainer>();
    // Eight swatches in four columns make two rows. Their hues run from 0 to 0.875, so the first
    // red does not come up twice.
    grid->set_columns(4);
    for (int i = 0; i < 8; ++i) {
        auto* swatch = grid->add_new<ColorRect>(Color::from_hsv(float(i) / 8.0f, 0.7f, 0.9f));
        swatch->set_custom_minimum_size({32, 32});
    }
    row->add_new<VSeparator>();
    auto* center = row->add_new<CenterContainer>("Picture");
    // Only this item in the row expands, so it takes the spare width and pushes the boxed caption
    // to the right edge.
    center->set_h_size_flags(Control::SIZE_EXPAND_FILL);
    auto* picture = center->add_new<TextureRect>();
    picture->set_texture(blend_texture(64, 64, Color(0.2f, 0.6f, 1.0f), Color(1.0f, 0.3f, 0.6f)));
    auto* boxed = row->add_new<PanelContainer>();
    auto* inside = boxed->add_new<MarginContainer>();
    inside->add_new<Label>("Caption", "In a panel");

    // A picture as wide as its row is high, with its own proportions.
    auto* strip = column->add_new<HBoxContainer>();
    // Zero leaves the width to the contents, and 48 fixes the height that the picture's width is
    // derived from: 96 by 32 is three to one, so it becomes 144 wide.
    strip->set_custom_minimum_size({0, 48});
    auto* wide = strip->add_new<TextureRect>();
    wide->set_texture(blend_texture(96, 32, Color(1.0f, 0.8f, 0.2f), Color(0.2f, 0.8f, 0.4f)));
    wide->set_expand_mode(TextureRect::ExpandMode::FitWidthProportional);
    // Keeps the proportions inside whatever rectangle the row gives, even when that is not exactly
    // three to one.
    wide->set_stretch_mode(TextureRect::StretchMode::KeepAspectCentered);
    row_item<Label>(strip, "As wide as its row is high")->set_vertical_alignment(VerticalAlignment::Center);

    auto* tabs = column->add_new<TabContainer>();
    auto* first = tabs->add_new<MarginContainer>("Colour");
    first->add_new<ColorPicker>()->set_pick_color(Color(0.9f, 0.4f, 0.1f));
    tabs->add_new<Panel>("Panel");
}

}  // namespace

std::unique_ptr<Node> build_ui_gallery() {
    auto root = std::make_unique<Panel>();
    root->set_name("UiGallery");
    root->set_theme(gallery_theme());
    root->set_anchors_and_offsets_preset(Control::LayoutPreset::FullRect);
    auto* scroll = root->add_new<ScrollContainer>();
    // Without sideways scrolling the page is held to the visible width, and that limit is what
    // makes the long texts wrap or get trimmed.
    scroll->set_horizontal_scroll_mode(ScrollContainer::ScrollMode::Disabled);
    scroll->set_anchors_and_offsets_preset(Control::LayoutPreset::FullRect);
    auto* margin = scroll->add_new<MarginContainer>();
    // Makes the page fill the width of the scroll area instead of shrinking to its contents.
    margin->set_h_size_flags(Control::SIZE_EXPAND_FILL);
    auto* column = margin->add_new<VBoxContainer>();
    auto* title = column->add_new<Label>("Title", "Widget gallery");
    // An override on this one label; the other labels keep the theme's size.
    title->add_theme_font_size_override("font_size", 28);
    title->set_horizontal_alignment(HorizontalAlignment::Center);
    add_buttons(column);
    add_ranges(column);
    add_text(column);
    add_panels(column);
    return root;
}

// Registers the builder itself under the path, so each build makes a new tree and a new theme.
const SceneRegistration registration{UI_GALLERY_SCENE, build_ui_gallery};

}  // namespace demo
