/*
 * Binds the store commands to FileStore methods. A command handler turns the `path` argument into
 * a filesystem path, asks the registry for that file's store, and hands the store and the full
 * argument object to a short body that calls one method. The method's Result or Status then
 * becomes the command's answer through `reply` or a hand-written equivalent. Changes made by set,
 * delete, clear and reset stay in memory until a save command follows.
 */
#include "app/cmd/StoreRequests.h"

#include <memory>

#include "engine/host/CommandNames.h"
#include "files/PathText.h"

namespace pomi::app {

namespace {

using Store = conf::FileStore;

template <class T>
CommandResult reply(const Result<T>& result) {
    // The error text passes through unchanged, so a failed load or save reaches the caller with
    // the store's own reason.
    return result ? CommandResult(Json(result.value())) : CommandResult::failure(result.error());
}

// A Status has no value to send, so success is answered with JSON null.
CommandResult reply(const Status& status) {
    return status ? CommandResult(Json(nullptr)) : CommandResult::failure(status.error());
}

}  // namespace

// The handlers keep a reference to `stores`, so the registry must outlive their last call.
void registerStoreRequests(CommandSurface& surface, conf::FileStoreRegistry& stores) {
    // Saves touch the disk, so every store request runs on the pool; the store locks itself.
    const auto add = [&](const char* name, std::vector<ArgSpec> extra, auto body) {
        // `path` is put in front of the command's own arguments here, so no registration below
        // lists it.
        std::vector<ArgSpec> args{{"path", ArgType::String}};
        args.insert(args.end(), extra.begin(), extra.end());
        surface.add(name, CommandSpec{std::move(args), RunsOn::WorkerPool,
                                      [&stores, body](const CommandCall& call) {
                                          const auto path = files::pathFromText(
                                              call.args.at("path").get<std::string>());
                                          // The temporary shared_ptr lives until the body has
                                          // returned, which keeps the store alive for the whole
                                          // call.
                                          return body(*stores.storeFor(path), call.args);
                                      }});
    };
    const ArgSpec key{"key", ArgType::String};

    add(engine::command::kStoreSet, {key, {"value", ArgType::Any}},
        [](Store& store, const Json& args) {
            return reply(store.set(args.at("key").get<std::string>(), args.at("value")));
        });
    add(engine::command::kStoreGet, {key}, [](Store& store, const Json& args) {
        const auto value = store.get(args.at("key").get<std::string>());
        if (!value) {
            return CommandResult::failure(value.error());
        }
        // A missing key is answered with null, exactly like a key that holds null; the has command
        // tells the two apart.
        return CommandResult(value.value().value_or(Json(nullptr)));
    });
    add(engine::command::kStoreHas, {key}, [](Store& store, const Json& args) {
        return reply(store.has(args.at("key").get<std::string>()));
    });
    add(engine::command::kStoreDelete, {key}, [](Store& store, const Json& args) {
        return reply(store.remove(args.at("key").get<std::string>()));
    });
    add(engine::command::kStoreClear, {},
        [](Store& store, const Json&) { return reply(store.clear()); });
    add(engine::command::kStoreReset, {},
        [](Store& store, const Json&) { return reply(store.reset()); });
    add(engine::command::kStoreKeys, {},
        [](Store& store, const Json&) { return reply(store.keys()); });
    add(engine::command::kStoreValues, {},
        [](Store& store, const Json&) { return reply(store.values()); });
    add(engine::command::kStoreEntries, {}, [](Store& store, const Json&) {
        const auto entries = store.entries();
        if (!entries) {
            return CommandResult::failure(entries.error());
        }
        // Starting from an explicit array makes an empty store answer [] instead of null. A store
        // holding {"a":1,"b":2} answers [["a",1],["b",2]], which keeps the order that a caller
        // could lose with an object.
        Json list = Json::array();
        for (const auto& [k, v] : entries.value()) {
            list.push_back(Json::array({k, v}));
        }
        return CommandResult(std::move(list));
    });
    add(engine::command::kStoreLength, {},
        [](Store& store, const Json&) { return reply(store.length()); });
    add(engine::command::kStoreLoad, {},
        [](Store& store, const Json&) { return reply(store.load()); });
    add(engine::command::kStoreSave, {},
        [](Store& store, const Json&) { return reply(store.save()); });
}

}  // namespace pomi::app
