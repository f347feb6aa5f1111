#pragma once
// The coin balance. Every change of "TotalEarning" goes through here, so that a payout and a
// purchase read, change and write the float the same way and the garage's coin label follows.
class Prefs;

namespace Wallet {

float balance(Prefs& p);
// Adds amount (a payout; a negative amount is refused with a log line) and returns the new balance.
float add(Prefs& p, float amount);
// Takes price when the balance covers it; false (nothing taken) otherwise.
bool spend(Prefs& p, int price);

// The same on the running game's store.
float balance();
float add(float amount);
bool spend(int price);

}  // namespace Wallet
