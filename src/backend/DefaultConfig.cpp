/*
 * Holds the built-in settings as one YAML text, compiled into the program so that they need no
 * file at run time. Its top-level keys match the members of `Config`, and a settings file replaces
 * whole sections of them, so a file that gives only `events` leaves the board and the gifts as
 * they stand here. The include matters for linking too: a const at namespace scope is private to
 * its source file unless an `extern` declaration, here the header's, comes first.
 */
#include "backend/Config.h"

namespace kv::backend {

const char* const kDefaultConfig =
    R"yaml(# Settings of knight-volley-server. Dates are "yyyy-MM-dd HH:mm:ss" in UTC+9; the board's are in UTC.

board:
  status: normal  # normal, maintenance, update, error or network_error
  server_url: ""  # empty: this server
  store_url: "market://details?id=org.knightvolley.game"
  maintenance_start: ""
  maintenance_end: ""
  maintenance_message:  # en, and any of jp ko zh es fr it de pt tr ar
    en: "The castle is closed for repairs from {0} to {1}."
    jp: "{0}から{1}までメンテナンスを行っています。"
    ko: "{0}부터 {1}까지 점검 중입니다."
    zh: "城堡维修中，{0} 至 {1} 暂停开放。"
    es: "El castillo está cerrado por reparaciones de {0} a {1}."
    fr: "Le château est fermé pour travaux de {0} à {1}."
    it: "Il castello è chiuso per lavori dal {0} al {1}."
    de: "Die Burg ist von {0} bis {1} wegen Reparaturen geschlossen."
    pt: "O castelo está fechado para reparos de {0} até {1}."
    tr: "Kale {0} ile {1} arasında onarım nedeniyle kapalı."
    ar: "القلعة مغلقة للصيانة من \u200e{0} إلى \u200e{1}."  # a left-to-right mark keeps each date in order
  update_message:
    en: "A new version is ready. Please update to keep playing."
    jp: "新しいバージョンがあります。アップデートしてください。"
    ko: "새 버전이 나왔습니다. 업데이트해 주세요."
    zh: "新版本已推出，请更新后继续游戏。"
    es: "Hay una versión nueva. Actualiza para seguir jugando."
    fr: "Une nouvelle version est prête. Mets à jour pour continuer à jouer."
    it: "È pronta una nuova versione. Aggiorna per continuare a giocare."
    de: "Eine neue Version ist da. Aktualisiere, um weiterzuspielen."
    pt: "Uma nova versão está disponível. Atualize para continuar jogando."
    tr: "Yeni bir sürüm hazır. Oynamaya devam etmek için güncelle."
    ar: "يتوفر إصدار جديد. حدّث اللعبة لمواصلة اللعب."

# A window comes back `every` week (from `hour` of that day) or has one `start` date. It may be limited by
# `level_min` and `level_max`, and by `only_in` or `not_in` ("KR,JP").
events:
  - {kind: EXP_DOUBLE, every: tuesday, hours: 24}
  - {kind: SALE_GEM, every: wednesday, hours: 24}
  - {kind: GEM_DOUBLE, every: thursday, hours: 24}
  - {kind: SALE_HERO, every: friday, hours: 24}
  - {kind: GOLD_DOUBLE, every: saturday, hours: 24}

display_overrides: []  # {id, display, new, start}
promotions: []         # {os_type, country, image_url, link_url, start, end}

# Gifts are gold, gems, knights (with an `id`), or coupons for the upgrade to a `level`.
attendance_rewards:
  - {gift: gold, amount: 500}
  - {gift: gems, amount: 10}
  - {gift: knights, id: 10001, amount: 3}
  - {gift: cannonball_coupon, level: 1, amount: 1}
  - {gift: gems, amount: 30}
  - {gift: hero_coupon, level: 1, amount: 1}

welcome_mail:
  - {title: 44901, gift: gold, amount: 1000, days: 30}
  - {title: 44902, gift: gems, amount: 30, days: 30}
  - {title: 44903, gift: knights, id: 10001, amount: 2, days: 7}
  - {title: 44904, gift: hero_coupon, level: 1, amount: 1, days: 14}

mission_goals: [5, 1, 5]  # knights gained, skills used, stages cleared

borrows_per_day: 3
stock_friends:
  - {name: Sir Bounce, hero: 50001, level: 0}
  - {name: Lady Ricochet, hero: 50002, level: 1}
  - {name: Squire Pip, gun: 10001}
  - {name: Dame Carom, hero: 50003, level: 0}
  - {name: Old Rebound, hero: 50004, level: 1}
  - {name: Robin, hero: 50005, level: 1, social_id: friend-1}
  - {name: Marian, hero: 50006, level: 0, social_id: friend-2}
)yaml";

} // namespace kv::backend
