// Dealing balls and pairs, and the staging zone built from the current pair.
#include "match/match_engine.h"

namespace tavro {

namespace {
constexpr std::int16_t kNewPairColumn = 2;
// A white, and then a black, next pair each come once in this many deals.
constexpr int kSpecialPairChance = 40;

// The integer part of u * n is 0 with probability 1/n.
bool chance(RandomSource& random, int n) { return static_cast<int>(random.next() * n) == 0; }
}  // namespace

BallCode MatchEngine::fnKomaRnd(std::int16_t iPlace) {
  RandomSource& random = platform_.random;
  const int ratio = settings_.iKodama[iPlace];
  // 1 + the integer part of u * 4: adding 1 before truncating could round
  // the largest u up to 5.
  auto c = static_cast<BallCode>(1 + static_cast<int>(random.next() * 4));
  const bool shell = chance(random, 20 - ratio) && ratio != 0;
  if (shell) {
    c += kLayerStep;
  } else if (chance(random, 50 - ratio) && ratio != 0 && setup_.checked(SpecialBall::chkSKodama)) {
    c += 2 * kLayerStep;  // a super shell
  }
  if (chance(random, 30) && setup_.checked(SpecialBall::chkKara)) c = kEmptyBall;
  if (chance(random, 60) && setup_.checked(SpecialBall::chkSKara)) c = kSuperEmptyBall;
  return c;
}

void MatchEngine::fnNextIni(std::int16_t iPlace) {
  state_.iKomaPos[iPlace] = kNewPairColumn;
  state_.bVertical[iPlace] = true;
  if (iPlace == 0) state_.bTurnShift = false;
  state_.iNowKoma[iPlace] = state_.iNextKoma[iPlace];
  state_.iNextKoma[iPlace][0] = fnKomaRnd(iPlace);
  state_.iNextKoma[iPlace][1] = fnKomaRnd(iPlace);
  const bool whiteAllowed = setup_.checked(SpecialBall::chkZen);
  if (chance(platform_.random, kSpecialPairChance) && whiteAllowed)
    state_.iNextKoma[iPlace] = {kWhiteBall, kWhiteBall};
  const bool blackAllowed = setup_.checked(SpecialBall::chkAku);
  if (chance(platform_.random, kSpecialPairChance) && blackAllowed)
    state_.iNextKoma[iPlace] = {kBlackBall, kBlackBall};
  fnOtiKomaZoneDisp(iPlace);
  fnNextOtiKomaDisp(iPlace);
}

void MatchEngine::fnOtiKomaZoneWork(std::int16_t iPlace) {
  Zone& zone = state_.iOtiKomaZone[iPlace];
  zone.fill(kNoBall);
  const int c = state_.iKomaPos[iPlace];
  zone[c] = state_.iNowKoma[iPlace][0];
  zone[state_.bVertical[iPlace] ? c + kColumns : c + 1] = state_.iNowKoma[iPlace][1];
}

}  // namespace tavro
