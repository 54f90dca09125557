/*
 * Starts the download on construction; the first `Done` call after it ends settles the fetch for
 * good, with a picture or an error.
 */
#include "engine/net/image_fetch.h"

namespace engine {

ImageFetch::ImageFetch(HttpClient& client, std::string url, PictureLimits limits)
    : request(client.Get(std::move(url))), limits(limits) {}

bool ImageFetch::Done() {
    if (settled || !request->Done()) return settled;
    settled = true;
    if (!request->Succeeded()) {
        error = request->Error();
        return true;
    }
    picture = DecodePicture(request->Bytes(), limits, error);
    return true;
}

}  // namespace engine
