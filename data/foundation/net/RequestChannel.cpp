/*
 * Fills the shared channel and gives it a reply reader of its own that posts through the same
 * dispatcher.
 */
#include "data/foundation/net/RequestChannel.h"

#include "data/foundation/net/ReplyReader.h"
#include "platform/mvvm/Messenger.h"
#include "platform/net/HttpTransport.h"
#include "platform/system/Dispatcher.h"

namespace rewinda::data {

// The reader takes the member dispatcher, already set because it is declared earlier; the
// parameter has been moved from by then.
RequestChannel::RequestChannel(std::shared_ptr<platform::net::HttpTransport> transport_,
                               std::shared_ptr<platform::system::Dispatcher> dispatcher_,
                               std::shared_ptr<platform::mvvm::Messenger> messenger_)
    : transport(std::move(transport_)),
      dispatcher(std::move(dispatcher_)),
      messenger(messenger_ ? std::move(messenger_) : platform::mvvm::Messenger::Default()),
      reader(std::make_shared<ReplyReader>(dispatcher)) {}

}  // namespace rewinda::data
