/*
 * Appends the arguments of the overridden match calls to public vectors in call order, so a test
 * can read afterwards what it was told.
 */
#pragma once
// Test double of the running match: records what the lobby and the bots call on it, decides nothing.
#include <string>
#include <vector>

#include "game/match/MatchController.h"

namespace testing_support {

class RecordingMatchController : public golf::MatchController {
public:
    struct Player {
        std::string name;
        int avatar = 0, level = 0;
    };
    struct Bot {
        std::string name;
        int avatar = 0, holeEffect = 0, seat = 0, level = 0;
    };
    struct Score {
        std::string score, name;
        bool isInHole = false;
    };

    std::vector<Player> players;
    std::vector<Bot> bots;
    std::vector<Score> scores;

    void AddPlayerList(const std::string& name, int avatatInt, int level) override {
        players.push_back({name, avatatInt, level});
    }
    // The bot's level is left at 0 here; SetBotLevel fills it in later.
    void AddBotToPlayerList(const std::string& botName, int botAvatar, int holeEffects, int botNumber) override {
        bots.push_back({botName, botAvatar, holeEffects, botNumber});
    }
    // Needs the bot recorded first: a seat not yet in `bots` is ignored. With seats 1 and 2,
    // SetBotLevel(2, 9) changes the second bot alone.
    void SetBotLevel(int botNumber, int level) override {
        for (Bot& bot : bots)
            if (bot.seat == botNumber) bot.level = level;
    }
    void UpdateScore(const std::string& score, const std::string& botName, bool isInHole) override {
        scores.push_back({score, botName, isInHole});
    }
};

}  // namespace testing_support
