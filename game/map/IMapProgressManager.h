#pragma once
// Where the map keeps the best star count of each level. Levels are numbered from 1; stars run 0 to 3.
namespace golf {

class IMapProgressManager {
public:
    virtual ~IMapProgressManager() = default;

    virtual int LoadLevelStarsCount(int level) const = 0;  // 0 when nothing is stored
    virtual void SaveLevelStarsCount(int level, int starsCount) = 0;
    virtual void ClearLevelProgress(int level) = 0;
};

}  // namespace golf
