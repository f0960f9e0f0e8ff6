#pragma once
// The failures of the content system. Each carries the text the game logs and
// shows: a load that cannot be served, a download that failed after its last
// attempt (with the answer's status, the address and the headers), a catalog
// that is no catalog, a bundle whose bytes are not what the catalog promised.

#include <stdexcept>

namespace vt::content {

// An asset or a bundle that cannot be served ("Unable to load asset of type
// {0} from location {1}.", "Invalid index format in internal id ...").
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A bundle download that failed after its last attempt.
class DownloadError : public ContentError {
public:
    using ContentError::ContentError;
};

// A catalog or cache index text that cannot be read at all.
class CatalogError : public ContentError {
public:
    using ContentError::ContentError;
};

// Bundle bytes that do not match their hash, or are no readable zip.
class BundleError : public ContentError {
public:
    using ContentError::ContentError;
};

}  // namespace vt::content
