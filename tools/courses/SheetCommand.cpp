/*
 * Gathers the maps and the match holes into one list, narrows it by --only, then parses each
 * course file and adds it to a contact sheet that is written as a PNG. A hole that fails is
 * reported and left behind while the others go on, so a picture can still come out of a run that
 * ends with 1. Bad arguments, an unreadable match catalogue or a picture that cannot be written
 * end with 2.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/window/Screenshot.h"
#include "game/play/course/CourseParser.h"
#include "game/play/course/CourseRegistry.h"
#include "tools/courses/CommandOptions.h"
#include "tools/courses/ContactSheet.h"
#include "tools/courses/MatchCatalog.h"

namespace golf::courses {
namespace {

constexpr int kDefaultColumns = 8;

struct SheetHole {
    std::string name;
    std::filesystem::path file;
};

}  // namespace

// sheet OUT.png [--only NAME,...] [--columns N]: every map and match hole from above in one picture.
int SheetCommand(const Args& args) {
    int columns = kDefaultColumns;
    Args rest;
    for (size_t i = 0; i < args.size(); ++i) {
        // Taken out here so that Parse gets only the remaining arguments. Without a value after
        // it, the option is passed on to Parse.
        if (args[i] == "--columns" && i + 1 < args.size()) {
            columns = std::atoi(args[++i].c_str());
            // Text that is not a number reads as 0 and is refused here too.
            if (columns < 1) {
                std::fprintf(stderr, "sheet: --columns: expected a whole number of at least 1\n");
                return 2;
            }
        } else {
            rest.push_back(args[i]);
        }
    }
    CommandOptions o;
    // --only may name match holes as well as maps; the names are checked below against both lists.
    o.onlyBeyondCatalogue = true;
    if (!o.Parse("sheet", rest)) return 2;
    if (o.rest.size() != 1) {
        std::fprintf(stderr, "sheet: expected OUT.png\n");
        return 2;
    }
    std::string error;
    const std::optional<MatchCatalog> match = LoadMatchCatalog(o.content, &error);
    if (!match) {
        std::fprintf(stderr, "sheet: %s\n", error.c_str());
        return 2;
    }
    std::vector<SheetHole> all;
    for (const LevelEntry& level : o.catalogue->levels()) all.push_back({level.name, o.CourseFile(level.name)});
    for (const std::string& name : match->AllLevels()) all.push_back({name, MatchHoleFile(o.content, name)});
    for (const std::string& name : o.only)
        if (std::none_of(all.begin(), all.end(), [&](const SheetHole& h) { return h.name == name; })) {
            std::fprintf(stderr, "sheet: --only: %s is neither a map nor a match hole\n", name.c_str());
            return 2;
        }
    // The walk goes over the full list, so the sheet keeps its order, whatever the order in
    // --only, and a name given twice appears once.
    std::vector<SheetHole> holes;
    for (const SheetHole& h : all)
        if (o.only.empty() || std::find(o.only.begin(), o.only.end(), h.name) != o.only.end()) holes.push_back(h);
    const CourseRegistration registration = RegisterCourses(o.content);
    for (const std::string& e : registration.errors) std::fprintf(stderr, "sheet: %s\n", e.c_str());

    // Registration errors do not stop the sheet, but they do decide the exit code.
    bool ok = registration.errors.empty();
    try {
        ContactSheet sheet(int(holes.size()), columns);
        for (const SheetHole& h : holes) {
            const CourseParseResult parsed = LoadCourseFile(h.file);
            // Add runs only on a parsed course, so the message comes from the parser or from the
            // sheet, whichever failed.
            if (!parsed.ok() || !sheet.Add(h.name, *parsed.course, error)) {
                std::fprintf(stderr, "sheet: %s: %s\n", h.name.c_str(),
                             parsed.ok() ? error.c_str() : parsed.error.c_str());
                ok = false;
            }
        }
        if (!WritePng(o.rest[0], sheet.image())) {
            std::fprintf(stderr, "sheet: cannot write %s\n", o.rest[0].c_str());
            return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sheet: %s\n", e.what());
        return 2;
    }
    std::printf("sheet: %zu holes in %s\n", holes.size(), o.rest[0].c_str());
    return ok ? 0 : 1;
}

}  // namespace golf::courses
