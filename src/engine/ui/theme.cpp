/*
 * Turns the theme's JSON into styles that widgets look up by name or by button style. Load starts
 * from the defaults set by the constructor, then goes through the top-level sections and lets a
 * Reader overwrite what the file mentions. A key that is left out keeps the value it had, while an
 * unknown section or button style ends the load with an error that names the place. After loading,
 * the const lookups only read the maps and arrays.
 */
#include "engine/ui/theme.h"

#include "engine/scene/template.h"

namespace engine {

namespace {

// The position is the index into Theme's buttons array and must match the order of ButtonStyle. A
// new style needs an entry here, in the enum and in the constructor's faces, and a larger count in
// the array and both loops over it.
constexpr const char* kButtonStyleNames[] = {"green", "amber", "red", "blue", "plain"};

// Reads typed values for one file and carries its name, so each failure can say where it happened.
// `where` is the path of the enclosing object, to which the key is added.
class Reader {
public:
    explicit Reader(std::string file) : file(std::move(file)) {}

    // Gives messages such as \"ui/theme.json: images.panel.radius: expected a number\".
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw LoadError(file + ": " + where + ": " + what);
    }

    // Leaves `out` alone when the key is absent, which is how defaults survive. FloatAt and Vec2At
    // do the same.
    void ColorAt(const Json& j, const char* key, Color& out, const std::string& where) const {
        if (!j.contains(key)) return;
        const Json& v = j[key];
        if (v.is_string() && ParseHexColor(v.get<std::string>().c_str(), out)) return;
        // Four numbers are taken as they stand, in the order red, green, blue, alpha.
        if (v.is_array() && v.size() == 4) {
            for (int i = 0; i < 4; ++i) out[i] = v[i].get<float>();
            return;
        }
        Fail(where + "." + key, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    }
    void FloatAt(const Json& j, const char* key, float& out, const std::string& where) const {
        if (!j.contains(key)) return;
        if (!j[key].is_number()) Fail(where + "." + key, "expected a number");
        out = j[key].get<float>();
    }
    void Vec2At(const Json& j, const char* key, Vec2& out, const std::string& where) const {
        if (!j.contains(key)) return;
        const Json& v = j[key];
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            Fail(where + "." + key, "expected two numbers");
        out = Vec2(v[0].get<float>(), v[1].get<float>());
    }

    ImageStyle Image(const Json& j, const std::string& where) const {
        ImageStyle s;
        ColorAt(j, "color", s.color, where);
        // Copied before colorBottom is looked for, so a style with one colour is even from top to
        // bottom. Only the presence of colorBottom turns the gradient on.
        s.colorBottom = s.color;
        if (j.contains("colorBottom")) {
            ColorAt(j, "colorBottom", s.colorBottom, where);
            s.gradient = true;
        }
        FloatAt(j, "radius", s.radius, where);
        ColorAt(j, "outlineColor", s.outlineColor, where);
        FloatAt(j, "outlineWidth", s.outlineWidth, where);
        ColorAt(j, "shadowColor", s.shadowColor, where);
        FloatAt(j, "shadowSize", s.shadowSize, where);
        Vec2At(j, "shadowOffset", s.shadowOffset, where);
        return s;
    }

    TextLook Text(const Json& j, const std::string& where) const {
        TextLook t;
        if (j.contains("font")) {
            // A font that isn't a string ends in the same failure as an unknown name.
            const std::string font = j["font"].is_string() ? j["font"].get<std::string>() : "";
            if (font == "title")
                t.font = FontRole::Title;
            else if (font == "body")
                t.font = FontRole::Body;
            else
                Fail(where + ".font", "expected \"title\" or \"body\"");
        }
        ColorAt(j, "color", t.color, where);
        ColorAt(j, "outlineColor", t.outlineColor, where);
        FloatAt(j, "outlineWidth", t.outlineWidth, where);
        ColorAt(j, "shadowColor", t.shadowColor, where);
        Vec2At(j, "shadowOffset", t.shadowOffset, where);
        FloatAt(j, "shadowSoftness", t.shadowSoftness, where);
        return t;
    }

    // Begins with a new ButtonColors, so a style listed in the file takes its missing keys from
    // that struct's defaults and not from the colours set in Theme's constructor.
    ButtonColors Button(const Json& j, const std::string& where) const {
        ButtonColors b;
        ColorAt(j, "face", b.face, where);
        b.faceBottom = b.face;
        // Reads over the copy of the face colour made just above, so a missing faceBottom gives a
        // flat face.
        ColorAt(j, "faceBottom", b.faceBottom, where);
        ColorAt(j, "lip", b.lip, where);
        ColorAt(j, "outline", b.outline, where);
        return b;
    }

private:
    std::string file;
};

}  // namespace

// The faces follow the order of ButtonStyle. Load builds on this object, so styles that the file
// doesn't list keep these colours.
Theme::Theme() {
    const Color faces[] = {
        {0.3f, 0.75f, 0.2f, 1}, {1, 0.6f, 0.1f, 1}, {0.85f, 0.2f, 0.15f, 1}, {0.2f, 0.45f, 0.95f, 1}, {1, 1, 1, 1}};
    for (int i = 0; i < 5; ++i) buttons[i] = {faces[i], faces[i] * 0.8f, faces[i] * 0.5f, Color(0, 0, 0, 0.4f)};
    // The plain style gets its own lip in place of the half-strength face colour that the loop
    // gave it.
    buttons[4].lip = Color(0.8f);
    disabled = {Color(0.5f, 0.5f, 0.55f, 1), Color(0.4f, 0.4f, 0.45f, 1), Color(0.25f, 0.25f, 0.3f, 1),
                Color(0, 0, 0, 0.4f)};
}

// Builds a separate Theme and returns it only at the end, so a failure part way leaves the
// caller's current theme untouched.
Theme Theme::Load(std::string_view assetPath) {
    const std::string file(assetPath);
    const Json j = ParseJsonWithComments(ReadAssetText(file), file);
    Reader r(file);
    if (!j.is_object()) r.Fail("(top)", "a theme is a JSON object");
    Theme t;
    for (auto& [key, value] : j.items()) {
        if (key == "colors") {
            for (auto& [name, c] : value.items()) {
                Color color;
                // ColorAt looks a key up in an object, so it gets the whole section and the
                // colour's name, not the colour itself.
                r.ColorAt(value, name.c_str(), color, "colors");
                t.palette[name] = color;
            }
        } else if (key == "images") {
            for (auto& [name, s] : value.items()) t.imageStyles[name] = r.Image(s, "images." + name);
        } else if (key == "texts") {
            for (auto& [name, s] : value.items()) t.textStyles[name] = r.Text(s, "texts." + name);
        } else if (key == "buttons") {
            for (auto& [name, s] : value.items()) {
                // \"disabled\" and \"shape\" share the section with the styles but have no index,
                // so they are handled before the name search.
                if (name == "disabled") {
                    t.disabled = r.Button(s, "buttons.disabled");
                    continue;
                }
                if (name == "shape") {
                    // Written straight into the existing shape, so each size left out keeps its
                    // default.
                    auto& b = t.buttonShape;
                    r.FloatAt(s, "radius", b.radius, "buttons.shape");
                    r.FloatAt(s, "lipDepth", b.lipDepth, "buttons.shape");
                    r.FloatAt(s, "pressSink", b.pressSink, "buttons.shape");
                    r.FloatAt(s, "outlineWidth", b.outlineWidth, "buttons.shape");
                    r.FloatAt(s, "gloss", b.gloss, "buttons.shape");
                    r.ColorAt(s, "shadowColor", b.shadowColor, "buttons.shape");
                    r.FloatAt(s, "shadowSize", b.shadowSize, "buttons.shape");
                    r.FloatAt(s, "minTouch", b.minTouch, "buttons.shape");
                    continue;
                }
                int index = -1;
                for (int i = 0; i < 5; ++i)
                    if (name == kButtonStyleNames[i]) index = i;
                if (index < 0) r.Fail("buttons." + name, "unknown button style");
                t.buttons[index] = r.Button(s, "buttons." + name);
            }
        } else if (key == "slider") {
            auto& s = t.slider;
            r.ColorAt(value, "track", s.track, key);
            r.ColorAt(value, "fill", s.fill, key);
            // Set between the two reads: it must follow `fill` to copy the new colour and precede
            // `fillBottom` so that an explicit one wins. The scratch cover below works the same
            // way.
            s.fillBottom = s.fill;
            r.ColorAt(value, "fillBottom", s.fillBottom, key);
            r.ColorAt(value, "knob", s.knob, key);
            r.ColorAt(value, "knobOutline", s.knobOutline, key);
            r.FloatAt(value, "trackHeight", s.trackHeight, key);
            r.FloatAt(value, "knobSize", s.knobSize, key);
        } else if (key == "scratch") {
            auto& s = t.scratch;
            r.ColorAt(value, "cover", s.cover, key);
            s.coverBottom = s.cover;
            r.ColorAt(value, "coverBottom", s.coverBottom, key);
            r.ColorAt(value, "speckle", s.speckle, key);
            r.FloatAt(value, "radius", s.radius, key);
        } else if (key == "sideBars") {
            // This section is a bare colour with no object round it, so it is read as a key of the
            // top object.
            r.ColorAt(j, "sideBars", t.sideBars, "(top)");
        } else {
            // A misspelt section name stops the load here and can't pass unnoticed.
            r.Fail(key, "unknown section");
        }
    }
    return t;
}

// Null means there is no such style. The pointer leads into the theme's own map, so it must not
// outlive the theme or be kept when another theme is assigned over it.
const ImageStyle* Theme::FindImageStyle(std::string_view name) const {
    auto it = imageStyles.find(name);
    return it == imageStyles.end() ? nullptr : &it->second;
}

const TextLook* Theme::FindTextStyle(std::string_view name) const {
    auto it = textStyles.find(name);
    return it == textStyles.end() ? nullptr : &it->second;
}

const ButtonColors& Theme::Button(ButtonStyle style) const { return buttons[static_cast<int>(style)]; }

// `out` keeps its old value when the name is unknown, so a caller can put a fallback there first.
bool Theme::NamedColor(std::string_view name, Color& out) const {
    auto it = palette.find(name);
    if (it == palette.end()) return false;
    out = it->second;
    return true;
}

}  // namespace engine
