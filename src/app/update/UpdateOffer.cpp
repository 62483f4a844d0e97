/*
 * Decides whether a manifest is an offer by parsing it, then both versions, and comparing them in
 * semantic version order. The first step that fails supplies the error.
 */
#include "app/update/UpdateOffer.h"

#include "app/update/SemanticVersion.h"

namespace pomi::update {

Result<std::optional<Manifest>> newerOffer(std::string_view manifestBody,
                                           std::string_view platformKey,
                                           std::string_view runningVersion) {
    using R = Result<std::optional<Manifest>>;
    auto manifest = parseManifest(manifestBody, platformKey);
    if (!manifest) {
        return R::failure(manifest.error());
    }
    const auto offered = SemanticVersion::parse(manifest.value().version);
    if (!offered) {
        return R::failure(offered.error());
    }
    const auto running = SemanticVersion::parse(runningVersion);
    if (!running) {
        return R::failure(running.error());
    }
    // An equal version is no offer either: with 1.2.0 running, 1.2.0-rc.1 ranks lower and 1.2.0+5
    // ranks equal, so both give an empty result.
    if (offered.value() <= running.value()) {
        return std::optional<Manifest>();
    }
    return std::optional<Manifest>(std::move(manifest).value());
}

}  // namespace pomi::update
