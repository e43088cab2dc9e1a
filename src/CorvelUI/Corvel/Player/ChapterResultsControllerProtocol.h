#pragma once

#include "CorvelUI/Utilities/Namespace.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/IndexPath.h"

namespace corvel {

class BaseResultsControllerProtocol;

class ResultsControllerDelegate {
public:
    virtual ~ResultsControllerDelegate() = default;

    virtual void resultsControllerDidChange(BaseResultsControllerProtocol& controller) = 0;
};

/// A list that the host keeps and a screen shows. Main thread only.
class BaseResultsControllerProtocol {
public:
    virtual ~BaseResultsControllerProtocol() = default;

    virtual long numberOfItems() const = 0;

    /// The host tells it whenever the list has changed.
    Ref<ResultsControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(WeakRef<ResultsControllerDelegate> delegate) { delegate_ = std::move(delegate); }

private:
    WeakRef<ResultsControllerDelegate> delegate_;
};

struct PlayerChapterInfo {
    std::string title;
    /// From the start of the episode.
    TimeInterval startTime = 0;
};

/// The host's chapters of the episode that is playing.
class ChapterResultsControllerProtocol : public BaseResultsControllerProtocol {
public:
    /// The path's item is the chapter's position. Its section is the screen's own, and means nothing here.
    virtual PlayerChapterInfo chapter(const IndexPath& indexPath) const = 0;
};

} // namespace corvel
