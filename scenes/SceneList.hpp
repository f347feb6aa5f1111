#pragma once
// One registration function per scene file; registerAllScenes calls them in order.
#include <string>

class Runtime;
struct LevelFile;

void registerBeginnerScene(Runtime& rt, const LevelFile& levels);
void registerRulesCourseScene(Runtime& rt, const LevelFile& levels);
// Reads content/earnings.json; false with the reason in *error when it is bad.
bool registerGameOverScene(Runtime& rt, const std::string& contentDir, std::string* error);
// "Pro Parking", "Open area Forest", "Industrial Environment" from content/levels/; false with the
// reason in *error when a file is bad.
bool registerModeLevelScenes(Runtime& rt, const std::string& contentDir, std::string* error);
// "Lesson" from content/lessons.json; false with the reason in *error when it is bad.
bool registerLessonScene(Runtime& rt, const std::string& contentDir, std::string* error);
// The number of lessons registered (the lesson list has one button per lesson).
int lessonCount();
// "Day", the lessons' practice roads, from content/levels/day.json: one road per lesson at least.
bool registerDayScene(Runtime& rt, const std::string& contentDir, int lessons, std::string* error);
// Reads content/levels/selfcreative.json; false with the reason in *error when it is bad.
bool registerSelfCreativeScene(Runtime& rt, const std::string& contentDir, std::string* error);
void registerPlaceholderScenes(Runtime& rt);
