#pragma once

#include "engine/Engine.h"
#include "sdk/desktop/Simulation.h"

namespace kv {

class Image;
class Text;

// The plain full-screen sheet that stands for a screen of the phone. The game is paused and held behind it.
class PhoneSheet : public Component {
    DECLARE_COMPONENT(PhoneSheet, Component);

public:
    struct Row {
        std::string name;
        std::string value;
        float share = 0; // of the row that is filled in
    };

    struct Content {
        std::string title;
        std::string picture; // a sprite
        std::string body;
        std::vector<Row> rows;            // at most twelve
        std::vector<std::string> choices; // at most two
        std::string leave = "Close";      // the button that, like the back key, chooses nothing
        // If set, a bar fills for so long, as an ad plays. Once it is full, the leave button reads `finished`, and it
        // and the back key make the first choice. The sheet never closes by itself: it waits for the player.
        float seconds = 0;
        std::string finished = "Close";
    };

    // Hears the choice once the game has resumed.
    using Done = std::function<void(std::optional<int> choice)>;

    static void Show(const Content& content, Done done = {});

    // The same, unless a test has settled the service's outcome: success is the first choice, failure none.
    static void Ask(sdk::Simulation::Service service, const Content& content, Done done);

private:
    void Fill(const Content& content);
    void OnFrame() override;
    void ON_CLICK_CHOICE(int index);
    void ON_CLICK_LEAVE();
    void Leave();
    void Close(std::optional<int> choice);

    Ref<Text> title;
    Ref<Image> picture;
    Ref<Text> body;
    std::vector<Ref<Node>> rows;
    std::vector<Ref<Node>> choiceButtons;
    Ref<Text> leaveLabel;
    Ref<Image> progress;
    float seconds = 0;
    float elapsed = 0;
    std::string finished;
    Done done;
};

} // namespace kv
