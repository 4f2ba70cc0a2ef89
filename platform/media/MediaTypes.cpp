/*
 * Maps the media enums to fixed texts: engine errors to the message MediaPlayer logs and sends
 * with mediaFailed, states to the names in its transition log lines. The switches have no default
 * case, so a compiler that warns about unhandled enumerators will point here when one is added.
 */
#include "platform/media/MediaTypes.h"

namespace rewinda::platform::media {

using namespace Qt::StringLiterals;

QString MediaErrorText(MediaEngineError error) {
    switch (error) {
        case MediaEngineError::None:
            return QString();
        case MediaEngineError::SourceNotSupported:
            // The _s literals are stored as ready string data, so returning one copies no
            // characters.
            return u"MF_MEDIA_ENGINE_ERR_SRC_NOT_SUPPORTED: the media source is not supported or could not be opened"_s;
        case MediaEngineError::Network:
            return u"MF_MEDIA_ENGINE_ERR_NETWORK: the media could not be downloaded"_s;
        case MediaEngineError::Decode:
            return u"MF_MEDIA_ENGINE_ERR_DECODE: the media could not be decoded"_s;
        case MediaEngineError::AccessDenied:
            return u"MF_MEDIA_ENGINE_ERR_ACCESS_DENIED: access to the media was refused"_s;
        case MediaEngineError::Resource:
            return u"MF_MEDIA_ENGINE_ERR_RESOURCE: the media pipeline is not available"_s;
    }
    // Reached only by a value outside the enumerators, such as a cast integer; it gives the same
    // null string as None.
    return QString();
}

QString ToString(MediaElementState state) {
    switch (state) {
        case MediaElementState::Closed:
            return u"Closed"_s;
        case MediaElementState::Opening:
            return u"Opening"_s;
        case MediaElementState::Buffering:
            return u"Buffering"_s;
        case MediaElementState::Playing:
            return u"Playing"_s;
        case MediaElementState::Paused:
            return u"Paused"_s;
        case MediaElementState::Stopped:
            return u"Stopped"_s;
    }
    return QString();
}

QString ToString(AdvertisingState state) {
    switch (state) {
        case AdvertisingState::None:
            return u"None"_s;
        case AdvertisingState::Loading:
            return u"Loading"_s;
        case AdvertisingState::Linear:
            return u"Linear"_s;
        case AdvertisingState::NonLinear:
            return u"NonLinear"_s;
    }
    // As above, an unlisted value gives a null string, which shows as an empty name in the log.
    return QString();
}

}  // namespace rewinda::platform::media
