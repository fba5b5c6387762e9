// The string library's pattern functions (`find`, `match`, `gmatch`, `gsub`) for level files,
// with Lua's pattern language, counting every step of the matching: a pattern that backtracks
// without end is stopped by the run's budget like any loop. The matcher keeps only plain data,
// so a Lua error may cross it.
#include <cctype>
#include <cstring>

#include "shell/levelfiles/Bindings.h"

namespace shell::levelfiles {

namespace {

// Limits how many captures a pattern may open; it sizes the array in Matcher, so startCapture must
// refuse the next one before writing.
constexpr int kMaxCaptures = 32;
// Marks a capture whose ')' has not been reached yet. Both markers are negative so that they can
// never be mistaken for a real length, which is zero or more.
constexpr ptrdiff_t kUnfinished = -1;
constexpr ptrdiff_t kPosition = -2;
// Nested calls of match allowed within one attempt. This bounds the C stack: the work budget
// counts steps, not stack.
constexpr int kMaxDepth = 200;
// settle recognises this error by comparing pointers, so step has to store this very constant and
// not a copy of the text.
const char* const kSpent = "work budget spent";

// The state of one search. prepare fills in the ranges and the limit once, restart resets level
// and depth before each attempt, and steps runs on across attempts until settle charges it. Only
// captures below level hold meaningful values. The pointers are borrowed from Lua strings, which
// must stay reachable for as long as the matcher is used.
struct Matcher {
    const char* srcInit;
    const char* srcEnd;
    const char* pEnd;
    int level;
    int depth;
    struct {
        const char* init;
        ptrdiff_t len;
    } capture[kMaxCaptures];
    long steps;
    long limit;
    const char* error;  // set once: every pending step then gives up
    int badIndex;       // for "invalid capture index"
};

// Counts n units of work; using exactly the limit is still allowed. An earlier error is kept, so
// the first cause is the one reported.
bool step(Matcher& m, long n = 1) {
    m.steps += n;
    if (m.steps > m.limit && !m.error) m.error = kSpent;
    return !m.error;
}

// Returns null so that a caller can record the error and give up in one statement. A plain
// mismatch is null too; only m.error tells them apart.
const char* fail(Matcher& m, const char* why) {
    if (!m.error) m.error = why;
    return nullptr;
}

int uc(char c) { return static_cast<unsigned char>(c); }

// Where the single-character class at p ends; null (with the error set) when malformed.
const char* classEnd(Matcher& m, const char* p) {
    // p must be before pEnd: this character is read without a check.
    char c = *p++;
    if (c == '%') {
        if (p >= m.pEnd) return fail(m, "malformed pattern (ends with '%')");
        return p + 1;
    }
    if (c == '[') {
        if (p < m.pEnd && *p == '^') ++p;
        // Takes one character before testing for ']', so a ']' placed first is a member of the
        // set: "[]]" is a whole class. Running out of pattern also goes round again, to reach the
        // check that reports the missing bracket.
        do {
            if (p >= m.pEnd) return fail(m, "malformed pattern (missing ']')");
            c = *p++;
            // Skips the escaped character, so the ']' in "[%]]" does not close the set.
            if (c == '%' && p < m.pEnd) ++p;
        } while (p >= m.pEnd || *p != ']');
        return p + 1;
    }
    return p;
}

// The lower-case letter picks the class and an upper-case one negates it: 's' accepts a space, 'S'
// accepts whatever is not one. Anything else after '%' stands for itself, so "%." matches only a
// dot.
bool matchClass(int c, int cl) {
    bool res;
    switch (std::tolower(cl)) {
        case 'a': res = std::isalpha(c); break;
        case 'c': res = std::iscntrl(c); break;
        case 'd': res = std::isdigit(c); break;
        case 'g': res = std::isgraph(c); break;
        case 'l': res = std::islower(c); break;
        case 'p': res = std::ispunct(c); break;
        case 's': res = std::isspace(c); break;
        case 'u': res = std::isupper(c); break;
        case 'w': res = std::isalnum(c); break;
        case 'x': res = std::isxdigit(c); break;
        case 'z': res = c == 0; break;  // deprecated in Lua, still matched there
        default: return cl == c;
    }
    return std::isupper(cl) ? !res : res;
}

// p at '[', ec at its closing ']'.
bool matchBracket(int c, const char* p, const char* ec) {
    bool sig = true;
    if (*(p + 1) == '^') {
        sig = false;
        ++p;
    }
    while (++p < ec) {
        if (*p == '%') {
            ++p;
            if (matchClass(c, uc(*p))) return sig;
        } else if (*(p + 1) == '-' && p + 2 < ec) {
            // A range: in "[a-z]" p jumps from 'a' to 'z' and the two ends are compared as
            // unsigned bytes. In "[a-]" p + 2 is already the closing bracket, so the '-' falls
            // through and is an ordinary member.
            p += 2;
            if (uc(*(p - 2)) <= c && c <= uc(*p)) return sig;
        } else if (uc(*p) == c) {
            return sig;
        }
    }
    return !sig;
}

// Tests one subject character against the class p..ep without counting a step; the callers count.
// The end of the subject matches nothing, not even '.', which is what stops the expanding loops.
bool singleMatch(const Matcher& m, const char* s, const char* p, const char* ep) {
    if (s >= m.srcEnd) return false;
    int c = uc(*s);
    switch (*p) {
        case '.': return true;
        case '%': return matchClass(c, uc(*(p + 1)));
        case '[': return matchBracket(c, p, ep - 1);
        default: return uc(*p) == c;
    }
}

const char* match(Matcher& m, const char* s, const char* p);

// p is at the two delimiters after "%b". With "()" on "(a(b)c)d", open goes 1, 2, 1, 0 and the
// result is offset 7, just past the outer ')'.
const char* matchBalance(Matcher& m, const char* s, const char* p) {
    if (p + 1 >= m.pEnd) return fail(m, "malformed pattern (missing arguments to '%b')");
    if (s >= m.srcEnd || *s != *p) return nullptr;
    char b = *p, e = *(p + 1);
    int open = 1;
    while (++s < m.srcEnd) {
        if (!step(m)) return nullptr;
        // The closing delimiter is tested first, so when both delimiters are the same character
        // the second occurrence closes the first.
        if (*s == e) {
            if (--open == 0) return s + 1;
        } else if (*s == b) {
            ++open;
        }
    }
    return nullptr;
}

// Greedy repetition: takes as many characters as fit, then gives them back one at a time until the
// rest of the pattern matches. For "a*ab" on "aaab" it takes 3, fails at the 'b', then succeeds
// with 2. ep + 1 skips the repetition sign.
const char* maxExpand(Matcher& m, const char* s, const char* p, const char* ep) {
    ptrdiff_t i = 0;
    while (singleMatch(m, s + i, p, ep)) {
        if (!step(m)) return nullptr;
        ++i;
    }
    // Without the error test, a spent budget would still walk through each shorter length.
    for (; i >= 0 && !m.error; --i)
        if (const char* r = match(m, s + i, ep + 1)) return r;
    return nullptr;
}

// Lazy repetition: tries the rest of the pattern first and takes one more character only when that
// fails. Its steps are counted by the calls to match.
const char* minExpand(Matcher& m, const char* s, const char* p, const char* ep) {
    for (;;) {
        if (const char* r = match(m, s, ep + 1)) return r;
        if (m.error || !singleMatch(m, s, p, ep)) return nullptr;
        ++s;
    }
}

// Matches the rest of the pattern from inside this call, so that a failure can take the capture
// back before the caller tries another way. On success the capture stays for pushCaptures.
const char* startCapture(Matcher& m, const char* s, const char* p, ptrdiff_t what) {
    if (m.level >= kMaxCaptures) return fail(m, "too many captures");
    m.capture[m.level].init = s;
    m.capture[m.level].len = what;
    ++m.level;
    const char* r = match(m, s, p);
    if (!r) --m.level;
    return r;
}

// Closes the innermost capture still open: in "((a)b)" the first ')' ends the second capture and
// the next one ends the first. If the rest then fails, the capture is reopened, since backtracking
// may close it elsewhere.
const char* endCapture(Matcher& m, const char* s, const char* p) {
    int l = m.level - 1;
    while (l >= 0 && m.capture[l].len != kUnfinished) --l;
    if (l < 0) return fail(m, "invalid pattern capture");
    m.capture[l].len = s - m.capture[l].init;
    const char* r = match(m, s, p);
    if (!r) m.capture[l].len = kUnfinished;
    return r;
}

// Matches the text of an earlier capture again. "%0" gives l = -1 and so badIndex 0, which is why
// settle also looks at the message.
const char* matchCapture(Matcher& m, const char* s, int digit) {
    int l = digit - '1';
    if (l < 0 || l >= m.level || m.capture[l].len == kUnfinished) {
        m.badIndex = l + 1;
        return fail(m, "invalid capture index");
    }
    ptrdiff_t len = m.capture[l].len;
    // A position capture has no text, so it simply fails to match. The comparison costs a step for
    // every 16 bytes, on top of the one match counts for the pattern item.
    if (len < 0 || !step(m, len / 16)) return nullptr;
    if (m.srcEnd - s >= len && std::memcmp(m.capture[l].init, s, static_cast<size_t>(len)) == 0) return s + len;
    return nullptr;
}

// Matches the pattern from p at s and returns where the match ends, or null. Plain items and the
// tail after an optional one go round the loop; only choices that may need undoing recurse, so a
// long literal pattern uses no depth. Once inside the loop, leave by break, not return, so that
// depth is restored.
const char* match(Matcher& m, const char* s, const char* p) {
    if (m.error) return nullptr;
    if (m.depth-- == 0) return fail(m, "pattern too complex");
    for (;;) {
        if (!step(m)) {
            s = nullptr;
            break;
        }
        if (p == m.pEnd) break;
        // p + 1 may be pEnd here and in the tests below; a Lua string has a zero byte after its
        // end, so the read finds that zero and no special case applies.
        if (*p == '(') {
            s = *(p + 1) == ')' ? startCapture(m, s, p + 2, kPosition) : startCapture(m, s, p + 1, kUnfinished);
            break;
        }
        if (*p == ')') {
            s = endCapture(m, s, p + 1);
            break;
        }
        // '$' is an anchor only as the last character of the pattern; elsewhere it is matched
        // literally.
        if (*p == '$' && p + 1 == m.pEnd) {
            if (s != m.srcEnd) s = nullptr;
            break;
        }
        if (*p == '%' && *(p + 1) == 'b') {
            s = matchBalance(m, s, p + 2);
            if (!s) break;
            p += 4;
            continue;
        }
        if (*p == '%' && *(p + 1) == 'f') {
            p += 2;
            if (*p != '[') {
                s = fail(m, "missing '[' after '%f' in pattern");
                break;
            }
            const char* ep = classEnd(m, p);
            if (!ep) {
                s = nullptr;
                break;
            }
            // The frontier consumes nothing. Both ends of the subject count as a zero byte, so
            // "%f[%w]" can match at the very first letter. srcInit is the start of the whole
            // subject, so a search that begins further on still sees the real character before it.
            int prev = s == m.srcInit ? 0 : uc(*(s - 1));
            int cur = s < m.srcEnd ? uc(*s) : 0;
            if (!matchBracket(prev, p, ep - 1) && matchBracket(cur, p, ep - 1)) {
                p = ep;
                continue;
            }
            s = nullptr;
            break;
        }
        if (*p == '%' && std::isdigit(uc(*(p + 1)))) {
            s = matchCapture(m, s, uc(*(p + 1)));
            if (!s) break;
            p += 2;
            continue;
        }
        const char* ep = classEnd(m, p);
        if (!ep) {
            s = nullptr;
            break;
        }
        char q = ep < m.pEnd ? *ep : '\0';
        // No character fits here: '*', '?' and '-' go on with none taken, while '+' or a bare item
        // fails.
        if (!singleMatch(m, s, p, ep)) {
            if (q == '*' || q == '?' || q == '-') {  // accepts no character
                p = ep + 1;
                continue;
            }
            s = nullptr;
            break;
        }
        // Tries with the character taken first, then without it; s is unchanged until the first
        // try succeeds.
        if (q == '?') {
            if (const char* r = match(m, s + 1, ep + 1)) {
                s = r;
                break;
            }
            if (m.error) {
                s = nullptr;
                break;
            }
            p = ep + 1;
            continue;
        }
        if (q == '+') {
            // The first character is already known to match, so '+' is '*' from the next one.
            s = maxExpand(m, s + 1, p, ep);
            break;
        }
        if (q == '*') {
            s = maxExpand(m, s, p, ep);
            break;
        }
        if (q == '-') {
            s = minExpand(m, s, p, ep);
            break;
        }
        ++s;
        p = ep;
    }
    ++m.depth;
    return m.error ? nullptr : s;
}

// Leaves level and depth unset: restart must run before the first match.
void prepare(lua_State* L, Matcher& m, const char* s, size_t ls, const char* p, size_t lp) {
    m.srcInit = s;
    m.srcEnd = s + ls;
    m.pEnd = p + lp;
    m.steps = 0;
    m.limit = Access::workLeft(Access::of(L));
    m.error = nullptr;
    m.badIndex = 0;
}

// Needed before every attempt, as captures and depth left by the last one would otherwise carry
// over.
void restart(Matcher& m) {
    m.level = 0;
    m.depth = kMaxDepth;
}

// Steps of attempts that failed are gathered up to this many before they are charged:
// charging reads the wall clock, which costs more than a short attempt.
constexpr long kGatheredSteps = 1024;

// Charges the steps taken so far (unless `gather` and they are few); raises the matcher's
// error, if any.
void settle(lua_State* L, Matcher& m, bool gather = false) {
    if (gather && !m.error && m.steps < kGatheredSteps) return;
    // The count is cleared before charging because charge may leave by a Lua error, and a gmatch
    // matcher outlives the call.
    long steps = m.steps;
    m.steps = 0;
    charge(L, static_cast<double>(steps));  // stops the run when the budget is spent
    m.limit = Access::workLeft(Access::of(L));
    if (!m.error) return;
    // The matcher gave up for lack of budget, so the run is charged far more than it can have
    // left, to end it as spent work and not as a pattern error.
    if (m.error == kSpent) charge(L, 1e15);
    if (m.badIndex != 0 || std::strcmp(m.error, "invalid capture index") == 0)
        luaL_error(L, "invalid capture index %%%d", m.badIndex);
    luaL_error(L, "%s", m.error);
}

// Pushes capture i (the whole match s..e when the pattern has none).
void pushCapture(lua_State* L, const Matcher& m, int i, const char* s, const char* e) {
    if (i >= m.level) {
        if (i != 0) luaL_error(L, "invalid capture index %%%d", i + 1);
        lua_pushlstring(L, s, static_cast<size_t>(e - s));
        return;
    }
    ptrdiff_t len = m.capture[i].len;
    // Reached by a pattern such as "(a", which matches to its end with the capture still open.
    if (len == kUnfinished) luaL_error(L, "unfinished capture");
    if (len == kPosition)
        lua_pushinteger(L, static_cast<lua_Integer>(m.capture[i].init - m.srcInit) + 1);
    else
        lua_pushlstring(L, m.capture[i].init, static_cast<size_t>(len));
}

// Passing null for s leaves out the whole match when there are no captures; find does so because
// it has already pushed the two positions.
int pushCaptures(lua_State* L, const Matcher& m, const char* s, const char* e) {
    int n = (m.level == 0 && s) ? 1 : m.level;
    luaL_checkstack(L, n, "too many captures");
    for (int i = 0; i < n; ++i) pushCapture(L, m, i, s, e);
    return n;
}

// A position argument as an offset from the start, Lua's way: negative counts from the end.
size_t startOffset(lua_Integer pos, size_t len) {
    if (pos > 0) return static_cast<size_t>(pos) - 1;
    if (pos == 0) return 0;
    if (pos < -static_cast<lua_Integer>(len)) return 0;
    // Unsigned wrap-around does the subtraction: -2 in a text of 5 gives offset 3. A positive
    // position may land beyond len, so callers compare the result with the length.
    return len + static_cast<size_t>(pos);
}

bool noSpecials(const char* p, size_t lp) {
    for (size_t i = 0; i < lp; ++i)
        if (std::strchr("^$*+?.([%-", p[i]) && p[i] != '\0') return false;
    return true;
}

int findAux(lua_State* L, bool find) {
    size_t ls = 0, lp = 0;
    const char* s = luaL_checklstring(L, 1, &ls);
    const char* p = luaL_checklstring(L, 2, &lp);
    size_t init = startOffset(luaL_optinteger(L, 3, 1), ls);
    // An offset equal to the length goes on: an empty match at the end of the subject is valid.
    if (init > ls) {
        lua_pushnil(L);
        return 1;
    }
    if (find && (lua_toboolean(L, 4) || noSpecials(p, lp))) {
        // A plain search: charged as a scan of the subject for each byte of the text sought.
        charge(L, static_cast<double>(ls - init) * static_cast<double>(lp + 1) / 16.0);
        std::string_view hay(s + init, ls - init);
        size_t at = lp == 0 ? 0 : hay.find(std::string_view(p, lp));
        if (at == std::string_view::npos) {
            lua_pushnil(L);
            return 1;
        }
        // Positions are 1-based and the end is inclusive: "ll" in "hello" is at offset 2 and gives
        // 3 and 4. An empty text gives an end one below its start.
        lua_pushinteger(L, static_cast<lua_Integer>(init + at) + 1);
        lua_pushinteger(L, static_cast<lua_Integer>(init + at + lp));
        return 2;
    }
    Matcher m;
    bool anchor = *p == '^';
    if (anchor) ++p, --lp;
    prepare(L, m, s, ls, p, lp);
    const char* s1 = s + init;
    do {
        restart(m);
        const char* e = match(m, s1, p);
        // A failed attempt may leave its few steps uncharged; a successful one is charged before
        // its results are pushed.
        settle(L, m, !e);
        if (e) {
            if (find) {
                lua_pushinteger(L, static_cast<lua_Integer>(s1 - s) + 1);
                lua_pushinteger(L, static_cast<lua_Integer>(e - s));
                return pushCaptures(L, m, nullptr, nullptr) + 2;
            }
            return pushCaptures(L, m, s1, e);
        }
    } while (s1++ < m.srcEnd && !anchor);
    settle(L, m);
    lua_pushnil(L);
    return 1;
}

int strFind(lua_State* L) { return findAux(L, true); }
int strMatch(lua_State* L) { return findAux(L, false); }

// Lives in a Lua userdata between calls of the iterator. src is where the next search starts, and
// lastMatch is the end of the previous match.
struct GmatchState {
    const char* src;
    const char* lastMatch;
    const char* p;
    Matcher m;
};

int gmatchStep(lua_State* L) {
    auto* gm = static_cast<GmatchState*>(lua_touserdata(L, lua_upvalueindex(3)));
    Matcher& m = gm->m;
    // The loop body has spent budget since the last call, so the limit is read again; an error
    // left from a call that failed is dropped.
    m.limit = Access::workLeft(Access::of(L));
    m.error = nullptr;
    for (const char* src = gm->src; src <= m.srcEnd; ++src) {
        restart(m);
        const char* e = match(m, src, gm->p);
        // Refuses a match ending where the last one ended, or an empty match would repeat forever.
        // "b*" on "abc" gives "", "b" and "".
        bool found = e && e != gm->lastMatch;
        settle(L, m, !found);
        if (found) {
            gm->src = gm->lastMatch = e;
            return pushCaptures(L, m, src, e);
        }
    }
    settle(L, m);
    gm->src = m.srcEnd + 1;  // nothing more, however often it is called
    return 0;
}

// A leading '^' is not stripped here, so in gmatch it matches a literal '^'.
int strGmatch(lua_State* L) {
    size_t ls = 0, lp = 0;
    const char* s = luaL_checklstring(L, 1, &ls);
    const char* p = luaL_checklstring(L, 2, &lp);
    size_t init = startOffset(luaL_optinteger(L, 3, 1), ls);
    // Beyond the end of the subject, so the first call of the iterator finds nothing.
    if (init > ls) init = ls + 1;
    lua_settop(L, 2);  // the subject and the pattern stay alive as upvalues
    auto* gm = static_cast<GmatchState*>(lua_newuserdatauv(L, sizeof(GmatchState), 0));
    prepare(L, gm->m, s, ls, p, lp);
    gm->src = s + init;
    gm->lastMatch = nullptr;
    gm->p = p;
    // Upvalue order matters: subject, pattern, then the state, which gmatchStep fetches as number
    // 3.
    lua_pushcclosure(L, gmatchStep, 3);
    return 1;
}

// Adds the replacement of the match s..e to the buffer; false when it kept the match as it was.
bool addReplacement(lua_State* L, Matcher& m, luaL_Buffer* b, const char* s, const char* e, int kind) {
    if (kind == LUA_TNUMBER || kind == LUA_TSTRING) {
        size_t l = 0;
        // Turns a number into a string in its stack slot, which is why the caller reads the type
        // once, beforehand, and passes it as kind.
        const char* r = lua_tolstring(L, 3, &l);
        charge(L, static_cast<double>(l) / 16.0);
        for (size_t i = 0; i < l; ++i) {
            if (r[i] != '%') {
                luaL_addchar(b, r[i]);
                continue;
            }
            ++i;
            if (i < l && r[i] == '%') {
                luaL_addchar(b, '%');
            } else if (i < l && r[i] == '0') {
                luaL_addlstring(b, s, static_cast<size_t>(e - s));
            } else if (i < l && std::isdigit(uc(r[i]))) {
                // "%1" in a pattern without captures stands for the whole match, by pushCapture's
                // rule for index 0.
                pushCapture(L, m, r[i] - '1', s, e);
                // A position capture is an integer, so it is converted to text; the original below
                // is removed to leave the buffer only the string to take.
                luaL_tolstring(L, -1, nullptr);
                lua_remove(L, -2);
                luaL_addvalue(b);
            } else {
                luaL_error(L, "invalid use of '%%' in replacement string");
            }
        }
        return true;
    }
    if (kind == LUA_TFUNCTION) {
        lua_pushvalue(L, 3);
        int n = pushCaptures(L, m, s, e);
        lua_call(L, n, 1);
    } else {
        // The table is looked up by the first capture, or by the whole match when there is none.
        pushCapture(L, m, 0, s, e);
        lua_gettable(L, 3);
    }
    if (!lua_toboolean(L, -1)) {
        lua_pop(L, 1);
        luaL_addlstring(b, s, static_cast<size_t>(e - s));  // keeps the original
        return false;
    }
    if (!lua_isstring(L, -1)) luaL_error(L, "invalid replacement value (a %s)", luaL_typename(L, -1));
    luaL_addvalue(b);
    return true;
}

int strGsub(lua_State* L) {
    size_t ls = 0, lp = 0;
    const char* src = luaL_checklstring(L, 1, &ls);
    const char* p = luaL_checklstring(L, 2, &lp);
    int kind = lua_type(L, 3);
    // By default one more than the length, enough for a match at every position including the end.
    // Zero or less skips the loop and returns the subject with a count of 0.
    lua_Integer maxN = luaL_optinteger(L, 4, static_cast<lua_Integer>(ls) + 1);
    luaL_argexpected(L, kind == LUA_TNUMBER || kind == LUA_TSTRING || kind == LUA_TFUNCTION || kind == LUA_TTABLE, 3,
                     "string/function/table");
    bool anchor = *p == '^';
    if (anchor) ++p, --lp;
    Matcher m;
    prepare(L, m, src, ls, p, lp);
    const char* lastMatch = nullptr;
    lua_Integer n = 0;
    bool changed = false;
    luaL_Buffer b;
    luaL_buffinit(L, &b);
    while (n < maxN) {
        restart(m);
        const char* e = match(m, src, p);
        // Same rule as in gmatch: replacing "b*" by "-" in "abc" gives "-a-c-" and 3, with no
        // second empty match straight after the 'b'.
        bool found = e && e != lastMatch;
        settle(L, m, !found);
        if (found) {
            ++n;
            // The call stands left of the || so that it runs for each match, even once changed is
            // true.
            changed = addReplacement(L, m, &b, src, e, kind) || changed;
            src = lastMatch = e;
        } else if (src < m.srcEnd) {
            luaL_addchar(&b, *src++);
        } else {
            break;
        }
        if (anchor) break;
    }
    settle(L, m);
    if (changed) {
        // Copies what the loop did not reach, after the anchor or the maximum count ended it
        // early.
        luaL_addlstring(&b, src, static_cast<size_t>(m.srcEnd - src));
        luaL_pushresult(&b);
    } else {
        lua_pushvalue(L, 1);  // the subject itself, as Lua gives it back
    }
    lua_pushinteger(L, n);
    return 2;
}

}  // namespace

// The string table must already be a global. Only these four of its fields are replaced, and the
// stack is left as it was.
void openPatterns(lua_State* L) {
    lua_getglobal(L, LUA_STRLIBNAME);
    const luaL_Reg fns[] = {{"find", strFind}, {"match", strMatch}, {"gmatch", strGmatch}, {"gsub", strGsub}};
    for (const auto& f : fns) {
        lua_pushcfunction(L, f.func);
        lua_setfield(L, -2, f.name);
    }
    lua_pop(L, 1);
}

}  // namespace shell::levelfiles
