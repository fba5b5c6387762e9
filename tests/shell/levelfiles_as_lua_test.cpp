// What the level runtime puts in place of Lua's own functions (the pattern functions, xpcall)
// gives what Lua gives: each case runs in a level and in a plain Lua state, and the two results
// are compared.
#include <lua.hpp>

#include "levelfiles_fixture.h"

namespace levelfilestest {
namespace {

// One row of a comparison table. The same text is run in both Lua states, so a row holds no
// expected value: what plain Lua gives is the expectation. A row that raises an error is as good
// as one that returns, because the error message is compared too.
struct LuaCase {
    const char* what;
    // Backslashes meant for Lua are doubled: "\\0" reaches Lua as an escape and becomes a zero
    // byte there, while a single "\0" would end this C string early. The expression should not
    // return a table or function itself, because the printer uses tostring on it and the address
    // shown differs between two states; rows that deal with tables return their type or a
    // table.concat instead. It also stays on one line, so that every case has its own line number
    // in messages.
    const char* expr;  // a Lua expression; its results (or its error) are compared
};

// Every byte once, and a printer that shows results without the functions under test.
const char* const kPrelude = R"(
local ALL = {} for i = 0, 255 do ALL[#ALL + 1] = string.char(i) end ALL = table.concat(ALL)
local function show(...)
  local out = {}
  for i = 1, select('#', ...) do
    local v = select(i, ...)
    if type(v) == 'string' then
      local bytes = {}
      for k = 1, #v do
        local b = v:byte(k)
        bytes[#bytes + 1] = (b >= 32 and b < 127 and b ~= 92) and string.char(b) or ('\\' .. b)
      end
      out[#out + 1] = 's:' .. table.concat(bytes)
    else
      out[#out + 1] = (math.type(v) or type(v)) .. ':' .. tostring(v)
    end
  end
  return table.concat(out, ' | ')
end
local function collect(iter)
  local all = {}
  for a, b in iter do all[#all + 1] = tostring(a) .. '/' .. tostring(b) end
  return table.concat(all, ',')
end
)";

// The class rows run over ALL, the string of all 256 byte values, so one row checks a class for
// every byte: with '%d' the result is the 246 bytes left and the count 10. The rows after them
// take sets, ranges at and just outside their ends, captures, anchors, the kinds of replacement
// and start positions outside the string. Towards the end come mainly malformed patterns and wrong
// arguments, where the text of the error is the result. Zero bytes recur because code that treats
// a subject or pattern as a C string would stop at them.
const LuaCase kPatternCases[] = {
    {"class %a", "ALL:gsub('%a', '')"},
    {"class %A", "ALL:gsub('%A', '')"},
    {"class %c", "ALL:gsub('%c', '')"},
    {"class %d", "ALL:gsub('%d', '')"},
    {"class %D", "ALL:gsub('%D', '')"},
    {"class %g", "ALL:gsub('%g', '')"},
    {"class %l", "ALL:gsub('%l', '')"},
    {"class %p", "ALL:gsub('%p', '')"},
    {"class %s", "ALL:gsub('%s', '')"},
    {"class %S", "ALL:gsub('%S', '')"},
    {"class %u", "ALL:gsub('%u', '')"},
    {"class %w", "ALL:gsub('%w', '')"},
    {"class %W", "ALL:gsub('%W', '')"},
    {"class %x", "ALL:gsub('%x', '')"},
    {"class %z", "ALL:gsub('%z', '')"},
    {"class %Z", "ALL:gsub('%Z', '')"},
    {"class %z in a set", "ALL:gsub('[%z%d]', '')"},
    {"class %Z in a complement", "ALL:gsub('[^%Z]', '!')"},
    {"escaped punctuation", "ALL:gsub('%.%%%[', '')"},
    {"any character", "('a\\0b'):gsub('.', '-')"},
    {"a range", "ALL:gsub('[c-x]', '')"},
    {"a range at its low end", "('a'):find('[a-z]')"},
    {"a range at its high end", "('z'):find('[a-z]')"},
    {"below a range", "('`'):find('[a-z]')"},
    {"above a range", "('{'):find('[a-z]')"},
    {"a range of the zero byte", "('x\\0y'):find('[\\0-\\1]')"},
    {"a range's complement at its ends", "('az{'):find('[^a-z]')"},
    {"a set of classes", "('ab_12 !'):gsub('[%a_]', '')"},
    {"a complement", "('ab12'):gsub('[^%d]', '')"},
    {"a set opened by ]", "('a]b'):find('[]]')"},
    {"a complement opened by ]", "(']]a'):find('[^]]')"},
    {"a dash last in a set", "('a-b'):gsub('[a-]', '')"},
    {"a dash first in a set", "('a-b'):gsub('[-b]', '')"},
    {"an escaped dash in a set", "('a-z'):gsub('[a%-z]', '')"},
    {"a balanced match", "('x(a(b)c)y'):match('%b()')"},
    {"a balanced match left open", "('x(a(b c'):match('%b()')"},
    {"a balanced match of one character", "('\"a\" \"b\"'):gsub('%b\"\"', 'Q')"},
    {"a frontier", "('THE (quick) fox'):gsub('%f[%a]%a+', 'W')"},
    {"a frontier at the end", "('ab'):find('%f[%z]')"},
    {"a frontier before a zero byte", "('a\\0b'):find('%f[%z]')"},
    {"a frontier after a zero byte", "('\\0b'):find('%f[%Z]')"},
    {"a frontier of a complement", "('aa bb'):gsub('%f[^%s]', '|')"},
    {"captures", "('hello world'):match('(h)(e)(l+)')"},
    {"nested captures", "('abc'):match('((a)(b))')"},
    {"position captures", "('hello'):match('()ll()')"},
    {"find with captures", "('key = value'):find('(%w+)%s*=%s*(%w+)')"},
    {"a capture of nothing", "('abc'):match('()')"},
    {"an anchor", "('aaa'):find('^a')"},
    {"an anchor that fails", "('baa'):find('^a')"},
    {"an anchor in gsub", "('aaa'):gsub('^a', 'b')"},
    {"an end anchor", "('abc'):find('c$')"},
    {"a dollar inside", "('a$c'):find('$c')"},
    {"a caret inside", "('a^c'):find('a^')"},
    {"a back-reference", "('abcabc'):find('(abc)%1')"},
    {"a quoted string by back-reference", "(\"say 'hi' now\"):match('([\"\\'])(.-)%1')"},
    {"a back-reference to a position", "('aa'):find('()a%1')"},
    {"longest and shortest", "('<a><b>'):match('<(.*)>'), ('<a><b>'):match('<(.-)>')"},
    {"one or more", "('aaab'):match('a+'), ('b'):match('a+')"},
    {"optional", "('color colour'):gsub('colou?r', 'c')"},
    {"optional then more", "('ab'):match('a?ab')"},
    {"gsub with a string", "('hello world'):gsub('o', '0')"},
    {"gsub with captures in the string", "('abc'):gsub('(b)', '[%1%0%%]')"},
    {"gsub with a position in the string", "('abc'):gsub('()b', '%1')"},
    {"gsub with a number as the replacement", "('abc'):gsub('b', 7)"},
    {"gsub with a table", "('$a $b $c'):gsub('%$(%w+)', {a = 'A', b = false, c = 3})"},
    {"gsub with a table by the whole match", "('x y'):gsub('%w', {x = 'X'})"},
    {"gsub with a function", "('a b c'):gsub('%w', function(c) return c:upper() end)"},
    {"gsub with a function that keeps some",
     "('a b c'):gsub('(%w)', function(c) if c == 'b' then return nil end return c .. c end)"},
    {"gsub with a function of two captures", "('k=v'):gsub('(%w)=(%w)', function(a, b) return b .. a end)"},
    {"gsub with a limit", "('aaaa'):gsub('a', 'b', 2)"},
    {"gsub with no replacements allowed", "('aaaa'):gsub('a', 'b', 0)"},
    {"gsub with a negative limit", "('aaaa'):gsub('a', 'b', -1)"},
    {"gsub of empty matches", "('abc'):gsub('', '-')"},
    {"gsub of matches that may be empty", "('abc'):gsub('x*', '-')"},
    {"gsub of a number left unchanged", "string.gsub(123, 'x', 'y')"},
    {"gsub of a number changed", "string.gsub(123, '2', 'x')"},
    {"gmatch", "collect(('k=v, x=y'):gmatch('(%w+)=(%w+)'))"},
    {"gmatch of positions", "collect(('abab'):gmatch('()b'))"},
    {"gmatch of empty matches", "collect(('abc'):gmatch('x*'))"},
    {"gmatch with a start", "collect(('a1b2c3'):gmatch('%a(%d)', 3))"},
    {"gmatch with a start past the end", "collect(('abc'):gmatch('.', 10))"},
    {"gmatch with a start before the beginning", "collect(('abc'):gmatch('.', -10))"},
    {"gmatch with a caret as a character", "collect(('a^b'):gmatch('^b'))"},
    {"find from past the end", "('abc'):find('b', 10)"},
    {"find of nothing just past the end", "('abc'):find('', 4)"},
    {"find of nothing beyond the end", "('abc'):find('', 5)"},
    {"find from the end", "('abc'):find('.', -1)"},
    {"find from before the beginning", "('abc'):find('a', -10)"},
    {"find from zero", "('abc'):find('a', 0)"},
    {"match from past the end", "('abc'):match('.*', 5)"},
    {"match of nothing at the end", "('abc'):match('()', 4)"},
    {"a plain find", "('a.b'):find('.', 1, true)"},
    {"a find of text without specials", "('a+b'):find('+b', 1, true), ('hello'):find('ll')"},
    {"a zero byte in the pattern", "('a\\0b'):find('\\0'), ('a\\0b'):find('[\\0]'), ('a\\0b'):match('.%z.')"},
    {"a pattern ending with %", "('a'):find('%')"},
    {"a set left open", "('a'):find('[a')"},
    {"a complement left open", "('a'):find('[^')"},
    {"a set left open after an escape", "('a'):find('[a%')"},
    {"%b without arguments", "('a'):find('%b')"},
    {"%b with one argument", "('a'):find('%ba')"},
    {"%f without a set", "('a'):find('%fa')"},
    {"%f at the end", "('a'):find('%f')"},
    {"an unfinished capture", "('a'):find('(()')"},
    {"a capture closed without opening", "('a'):find(')')"},
    {"a back-reference past the captures", "('aa'):find('(a)%2')"},
    {"a back-reference without captures", "('a'):find('%1')"},
    {"a back-reference to an open capture", "('aa'):find('(a%1)')"},
    {"a back-reference of zero", "('a'):find('%0')"},
    {"too many captures", "('a'):find(string.rep('()', 33))"},
    {"a pattern too complex", "string.rep('a', 300):match(string.rep('a?', 300))"},
    {"a replacement with a capture past the captures", "('a'):gsub('a', '%2')"},
    {"a replacement ending with %", "('a'):gsub('a', 'x%')"},
    {"a replacement with a bad escape", "('a'):gsub('a', '%x')"},
    {"a replacement value of the wrong kind", "('a'):gsub('a', function() return {} end)"},
    {"a replacement of the wrong kind", "('a'):gsub('a')"},
    {"find without a subject", "string.find()"},
    {"match with a pattern of the wrong kind", "string.match('a', {})"},
};

// A handler that errors is given its own error, again and again, until Lua gives up.
const LuaCase kXpcallCases[] = {
    {"a handler that returns", "xpcall(function() error('x') end, function(m) return 'handled ' .. m end)"},
    {"a handler that returns more than one value", "xpcall(function() error('x') end, function() return 1, 2 end)"},
    {"a call that succeeds", "xpcall(function(a, b) return a + b, 'ok' end, error, 1, 2)"},
    {"a handler that always errors", "xpcall(function() error('x') end, function(m) error(m) end)"},
    {"a handler that errors without a message", "xpcall(function() error('x') end, function() error() end)"},
    {"a handler that errors twice, then returns",
     "(function() local n = 0 return xpcall(function() error('x') end, function(m) n = n + 1 "
     "if n < 3 then error('again' .. n) end return 'handled ' .. m end), n end)()"},
    {"a handler that errors with a table, then returns",
     "(function() local n = 0 return type(select(2, xpcall(function() error('x') end, function(m) n = n + 1 "
     "if n == 1 then error({}) end return m end))), n end)()"},
    {"a handler of the wrong kind", "xpcall(print, 1)"},
    {"no handler", "xpcall(print)"},
};

// The library functions charged for their work are Lua's own, called as this call: their results,
// orders and errors are Lua's.
const LuaCase kChargedCases[] = {
    {"sort of strings with zero bytes",
     "(function() local t = {'b\\0a', 'b', 'a\\0b', 'a', 'b\\0', '', '\\0', 'a\\0'} table.sort(t) "
     "return table.concat(t, '|') end)()"},
    {"sort of numbers", "(function() local t = {3, 1.5, -2, 10, 0} table.sort(t) return table.concat(t, ',') end)()"},
    {"sort by the level's comparison",
     "(function() local t = {3, 1, 2} table.sort(t, function(a, b) return a > b end) "
     "return table.concat(t, ',') end)()"},
    {"sort by a library comparison",
     "(function() local t = {'3', '1', '2', '5', '4'} table.sort(t, rawequal) return table.concat(t, ',') end)()"},
    {"sort by a comparison that is always true", "table.sort({5, 4, 3, 2, 1, 0}, function() return true end)"},
    {"sort of what cannot be compared", "table.sort({1, 'x'})"},
    {"sort of tables", "table.sort({{}, {}})"},
    {"sort with a comparison of the wrong kind", "table.sort({1, 2}, 1)"},
    {"sort of no table", "table.sort()"},
    {"string.unpack", "string.unpack('<i2 i2', '\\1\\0\\2\\0')"},
    {"string.unpack from the end", "string.unpack('b', 'abc', -1)"},
    {"string.unpack of too little", "string.unpack('i', 'ab')"},
    {"string.unpack of an unfinished string", "string.unpack('z', 'abc')"},
    {"string.unpack from past the end", "string.unpack('b', 'abc', 5)"},
    {"string.packsize", "string.packsize('i4i8')"},
    {"string.packsize of a variable format", "string.packsize('s')"},
    {"string.pack", "string.pack('>I2 z', 258, 'ab')"},
    {"string.pack of a bad size", "string.pack('i17', 1)"},
    {"string.pack of a bad option", "string.pack('y', 1)"},
    {"math.max of numerals", "math.max('10', 2), math.min(3, '-1')"},
    {"math.max of nothing", "math.max()"},
    {"string.char of numerals", "string.char(72, '105')"},
    {"string.char out of range", "string.char(256)"},
    {"utf8.char", "utf8.char(72, 0x10FFFF)"},
    {"string.format of numerals", "string.format('%d-%s-%5.1f', '12', 'x', '2.25')"},
    {"string.format of a bad numeral", "string.format('%d', 'x')"},
    {"tonumber", "tonumber('  0x10  '), tonumber('z', 36), tonumber('1e'), tonumber('10', 99)"},
    {"table.move of bad arguments", "table.move({}, 1)"},
    {"table.concat of a table", "table.concat({1, {}})"},
    {"string.rep", "string.rep('ab', 3, ','), string.rep('', 5), string.rep('x', -1)"},
    {"string.byte", "string.byte('abc', 2, 10)"},
    {"utf8.len of a bad sequence", "utf8.len('a\\255b')"},
};

// Turns a table into one Lua chunk: the prelude, then a line per case that traces exactly one
// string. Taking the array by reference keeps its length N in the type, which the caller needs to
// check that every case has reported.
template <std::size_t N>
std::string chunkOf(const LuaCase (&cases)[N]) {
    std::string chunk = kPrelude;
    // pcall keeps an error inside its case, so the later ones still run, and puts true or false
    // ahead of the results. The find row with '+b' and 'll' traces "boolean:true | integer:2 |
    // integer:3 | integer:4": in a list of calls each one but the last is cut to its first value.
    // The tags tell 1 from 1.0 and the number 123 from the string '123'.
    for (const auto& c : cases) chunk += std::string("trace(show(pcall(function() return ") + c.expr + " end)))\n";
    return chunk;
}

// Runs the chunk in a new Lua state with the standard libraries and returns what it traced, in
// order. The state gets a global trace of its own, since plain Lua has none and the chunk calls it
// for every case.
std::vector<std::string> stockResults(const std::string& chunk) {
    std::vector<std::string> results;
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    // The address of results travels as the closure's upvalue, because Lua takes a plain function
    // pointer and a lambda converts to one only without captures. Lua does not own what a light
    // userdata points to; results is declared before the state is opened and is still there when
    // it is closed.
    lua_pushlightuserdata(L, &results);
    lua_pushcclosure(
        L,
        [](lua_State* call) {
            // Reading the argument as a C string loses nothing: the printer has already turned
            // bytes outside the printable range into a backslash and a number, so a zero byte
            // arrives as the text \0.
            static_cast<std::vector<std::string>*>(lua_touserdata(call, lua_upvalueindex(1)))
                ->push_back(luaL_checkstring(call, 1));
            // trace hands no values back to Lua.
            return 0;
        },
        1);
    lua_setglobal(L, "trace");
    // The = sign makes Lua use the rest of the name as it is, so messages begin with level15 and
    // the line. The first xpcall case thus traces "boolean:true | boolean:false | s:handled
    // level15:25: x". As messages are compared whole, the level's chunk has to go by the same
    // name. lua_pcall runs only if the load succeeded, and a failure of either leaves its message
    // on top of the stack.
    if (luaL_loadbuffer(L, chunk.data(), chunk.size(), "=level15") != LUA_OK || lua_pcall(L, 0, 0, 0) != LUA_OK)
        results.push_back(std::string("chunk failed: ") + lua_tostring(L, -1));
    // The message of a failure was copied into a std::string above, so nothing in results points
    // into the closed state.
    lua_close(L);
    return results;
}

// Adds the comparison to the level fixture, whose load() runs a chunk as a level and whose
// traces() gives back the strings that level traced.
class AsLua : public LevelTest {
protected:
    // Runs the cases in a level and in a plain Lua state and compares them case by case.
    template <std::size_t N>
    void expectAsLua(const LuaCase (&cases)[N]) {
        // Both sides get this one string, so line numbers and messages can differ only through the
        // functions under test.
        std::string chunk = chunkOf(cases);
        auto want = stockResults(chunk);
        // A chunk that does not compile leaves its message as the only entry, so the count is 1
        // instead of N and the message is printed. Checking plain Lua first tells a mistake in a
        // row from a difference in the level.
        ASSERT_EQ(want.size(), N) << want.back();
        auto err = load(chunk);
        ASSERT_FALSE(err.has_value()) << *err;
        auto got = traces();
        // Stops here on a different count, because the loop below indexes both vectors up to N.
        ASSERT_EQ(got.size(), want.size());
        // EXPECT goes on after a mismatch, so one run names all the rows that differ.
        for (std::size_t i = 0; i < N; ++i) EXPECT_EQ(got[i], want[i]) << cases[i].what;
    }
};

// Each of these tests gets a fixture object of its own, so the traces of one table do not mix with
// those of another.
TEST_F(AsLua, PatternFunctions) { expectAsLua(kPatternCases); }

// Besides the values returned, several rows count the handler's calls in n, so a handler called
// once too often or too seldom shows as well.
TEST_F(AsLua, Xpcall) { expectAsLua(kXpcallCases); }

// Some sort rows use a comparison that gives no proper order, such as rawequal. Their outcome
// depends on which elements the algorithm compares and in what sequence, so a different sorting
// method could fail them even if it sorted numbers correctly.
TEST_F(AsLua, ChargedLibraryFunctions) { expectAsLua(kChargedCases); }

}  // namespace
}  // namespace levelfilestest
