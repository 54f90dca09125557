#pragma once
/// Downloads one picture and decodes it once the download ends, refusing it by its declared size first. Owned by
/// whoever shows the picture (an avatar slot); drop it at any time, the download goes with it. Poll `Done` as often
/// as you like: it decodes, once, on the first call after the reply is in.
#include <optional>
#include <string>

#include "engine/net/http_client.h"
#include "engine/net/picture.h"

namespace engine {

class ImageFetch {
public:
    ImageFetch(HttpClient& client, std::string url, PictureLimits limits = {});

    /// True once the picture is decoded or the fetch failed.
    bool Done();
    /// Why the fetch failed (the request's reason or the picture's); empty while running and on success.
    const std::string& Error() const { return error; }
    /// The decoded picture, once done without error.
    const Picture* Image() const { return picture ? &*picture : nullptr; }
    float Progress() const { return request->Progress(); }
    void Cancel() { request->Cancel(); }

private:
    HttpHandle request;
    PictureLimits limits;
    std::optional<Picture> picture;
    std::string error;
    bool settled = false;
};

}  // namespace engine
