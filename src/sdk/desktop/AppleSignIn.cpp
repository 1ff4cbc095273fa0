/*
 * Signs in through the simulated phone's account picker and answers with a token and a name, or
 * with an error text.
 */
#include "sdk/AppleSignIn.h"

#include "sdk/desktop/PhoneStore.h"

namespace kv::sdk::AppleSignIn {

void Request(Callback<Result> done) {
    const PhoneStore::Accounts accounts("apple", Simulation::Service::Apple);
    // Both are captured by value, because the answer can come after Request has returned.
    accounts.Pick("Sign in with Apple", "mark_key", [accounts, done](bool signedIn) {
        if (signedIn)
            done({.identityToken = PhoneStore::Token(accounts.Key("token")), .displayName = accounts.Name()});
        else
            done({.error = "The sign-in was cancelled"});
    });
}

} // namespace kv::sdk::AppleSignIn
