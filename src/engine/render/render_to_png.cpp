/*
 * Takes one picture of a template: registers the component types, builds a throwaway world and
 * renderer, runs the frames, then draws into the display's scene, saves it and presents it. The
 * second overload only makes a display without vsync and passes it on.
 */
#include "engine/render/render_to_png.h"
#include "engine/runtime/runtime.h"

#include "engine/render/display.h"
#include "engine/render/render_components.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace engine {

RenderStats RenderTemplateToPng(Display& display, const std::string& templatePath, const std::string& pngPath,
                                const RenderToPngOptions& options) {
    RegisterRenderComponents(Registry::Instance());
    display.SetWindowSize(options.size);
    World world;
    // Made before the template, so activating components find it, and destroyed before the world,
    // whose components it still has to touch.
    Renderer renderer(world);
    Instantiate(world, templatePath, nullptr, options.with);
    // Zero or fewer frames still run one.
    for (int i = 0; i < std::max(1, options.frames); ++i) {
        RunFrameStages(world, {&renderer});
    }
    display.BeginScene();
    renderer.SetTargetSize(display.SceneSize());
    renderer.Draw(world);
    display.EndScene();
    if (!display.Screenshot(pngPath)) throw LoadError(pngPath + ": the picture can't be written");
    display.Present();
    return renderer.Stats();
}

RenderStats RenderTemplateToPng(const std::string& templatePath, const std::string& pngPath,
                                const RenderToPngOptions& options) {
    DisplayOptions displayOptions;
    displayOptions.size = options.size;
    displayOptions.vsync = false;
    Display display(displayOptions);
    return RenderTemplateToPng(display, templatePath, pngPath, options);
}

}  // namespace engine
