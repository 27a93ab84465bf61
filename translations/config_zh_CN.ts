<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ConfigManagerPage</name>
    <message>
        <source>Read from controller</source>
        <translation>读取配置</translation>
    </message>
    <message>
        <source>Write to controller</source>
        <translation>写入配置</translation>
    </message>
    <message>
        <source>Save to disk</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>Load from disk</source>
        <translation>载入配置</translation>
    </message>
    <message>
        <source>Print configuration</source>
        <translation>打印配置</translation>
    </message>
    <message>
        <source>Printing the configuration comes in a later version.</source>
        <translation>打印配置将在以后的版本中提供。</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Module type</source>
        <translation>模块类型</translation>
    </message>
    <message>
        <source>Access level</source>
        <translation>操作级别</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>载入文件</translation>
    </message>
    <message>
        <source>Reading the configuration from module %1...</source>
        <translation>正在从模块 %1 读取配置……</translation>
    </message>
    <message>
        <source>Reading the configuration from module %1 on %2...</source>
        <translation>正在通过 %2 从模块 %1 读取配置……</translation>
    </message>
    <message>
        <source>Configuration read from module %1.</source>
        <translation>已从模块 %1 读取配置。</translation>
    </message>
    <message>
        <source>The configuration was not read from module %1.</source>
        <translation>未能从模块 %1 读取配置。</translation>
    </message>
    <message>
        <source>Port %1 did not open: the configuration was not read from module %2.</source>
        <translation>端口 %1 未能打开：未能从模块 %2 读取配置。</translation>
    </message>
    <message>
        <source>No answer from module %1 on %2: the configuration was not read.</source>
        <translation>%2 上的模块 %1 无应答：未能读取配置。</translation>
    </message>
    <message>
        <source>Nothing was written: the serial port did not open.</source>
        <translation>未写入任何数据：串口未能打开。</translation>
    </message>
    <message>
        <source>Writing the configuration to module %1...</source>
        <translation>正在向模块 %1 写入配置……</translation>
    </message>
    <message>
        <source>Nothing was written: module %1 did not answer the version request.</source>
        <translation>未写入任何数据：模块 %1 未应答版本查询。</translation>
    </message>
    <message>
        <source>Configuration written to module %1 (version %2): %3 registers in %4 s.</source>
        <translation>配置已写入模块 %1（版本 %2）：%3 个寄存器，用时 %4 秒。</translation>
    </message>
    <message>
        <source>The write to module %1 stopped after %2 registers (%3 s): the module is partly written.</source>
        <translation>向模块 %1 的写入在 %2 个寄存器后中止（%3 秒）：模块只写入了一部分。</translation>
    </message>
    <message>
        <source>The configuration was not saved.</source>
        <translation>配置未保存。</translation>
    </message>
    <message>
        <source>Configuration saved to %1.</source>
        <translation>配置已保存到 %1。</translation>
    </message>
    <message>
        <source>Nothing was loaded: the configuration stays as it was.</source>
        <translation>未加载任何内容：配置保持不变。</translation>
    </message>
    <message>
        <source>Configuration loaded from %1.</source>
        <translation>已从 %1 加载配置。</translation>
    </message>
    <message>
        <source>Compare...</source>
        <translation>比较...</translation>
    </message>
    <message>
        <source>Verify after writing</source>
        <translation>写入后校验</translation>
    </message>
    <message>
        <source>Configuration, counter, calibration, password and language writes go to address 0, which every module on a shared line acts on.</source>
        <translation>配置、计数器、校准、密码和语言的写入发往地址 0，共用线路上的每个模块都会执行它。</translation>
    </message>
    <message>
        <source>Verifying: reading the configuration back...</source>
        <translation>正在校验：读回配置...</translation>
    </message>
    <message>
        <source>The write was not verified: %1</source>
        <translation>写入未经校验：%1</translation>
    </message>
</context>
<context>
    <name>ConfigMessages</name>
    <message>
        <source>Communication failure</source>
        <translation>通讯失败</translation>
    </message>
    <message>
        <source>The communication failure!</source>
        <translation>      通讯不能正常连接！           <byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Read the config errer</source>
        <translation>读配置错误</translation>
    </message>
    <message>
        <source>Read the config errer!</source>
        <translation>    读配置错误！             <byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Read the config complete!</source>
        <translation>     读配置完成！     <byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>port open title</comment>
        <translation>错误</translation>
    </message>
    <message>
        <source>The COM opens the mistake!</source>
        <translation>COM口打开错误！       </translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>write question title</comment>
        <translation>警告</translation>
    </message>
    <message>
        <source>Really write?</source>
        <translation>  请谨慎操作！<byte value="xd"/><byte value="xd"/>  非专业人员请不要随意设置！<byte value="xd"/><byte value="xd"/>  确信要写入吗？</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>wrong file title</comment>
        <translation>错误</translation>
    </message>
    <message>
        <source>Load in the mistake document!      </source>
        <translation>载入错误的文件！        </translation>
    </message>
    <message>
        <source>Error</source>
        <comment>file title</comment>
        <translation>错误</translation>
    </message>
    <message>
        <source>The configuration file is damaged: field %1 is not a number from 0 to 65535. Nothing was loaded.</source>
        <translation>配置文件已损坏：字段%1不是0到65535之间的数字，未载入任何内容。</translation>
    </message>
    <message>
        <source>The configuration file does not fit the editors (%1). Nothing was loaded.</source>
        <translation>配置文件与编辑器不符（%1），未载入任何内容。</translation>
    </message>
    <message>
        <source>Module config current</source>
        <translation>模块当前配置</translation>
    </message>
    <message>
        <source>Config Files (*.Vrn)</source>
        <translation>配置文件 (*.Vrn)</translation>
    </message>
    <message>
        <source>The configuration file ends before word %1, which was set to 0.</source>
        <translation>配置文件在第 %1 字之前结束，该字已设为 0。</translation>
    </message>
    <message>
        <source>The configuration file ends before word %1: words %1 to %2 were set to 0.</source>
        <translation>配置文件在第 %1 字之前结束：第 %1 至 %2 字已设为 0。</translation>
    </message>
    <message>
        <source>The configuration file has %1 more bytes after its last word, which were not read.</source>
        <translation>配置文件最后一个字之后还有 %1 个字节，未被读取。</translation>
    </message>
</context>
<context>
    <name>ConfigReader</name>
    <message>
        <source>block %1 (registers %2 to %3): %4</source>
        <translation>第%1块（寄存器%2至%3）：%4</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
</context>
<context>
    <name>DeliverDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>File transfer progress</source>
        <translation>文件传送进程</translation>
    </message>
    <message>
        <source>Write progress</source>
        <translation>写入进程</translation>
    </message>
    <message>
        <source>Have already completed</source>
        <translation>已经完成</translation>
    </message>
</context>
<context>
    <name>EditConfigPage</name>
    <message>
        <source>Module</source>
        <translation>模块</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>杂项</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>定时器</translation>
    </message>
    <message>
        <source>Mains</source>
        <translation>市电</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>发电</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>发动机</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>定时开机</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开机条件</translation>
    </message>
    <message>
        <source>the page &quot;%1&quot; is shown only while generator sensing is ticked on the page &quot;%2&quot;</source>
        <translation>仅当“%2”页面上勾选了发电检测时才显示“%1”页面</translation>
    </message>
</context>
<context>
    <name>EditorState</name>
    <message>
        <source>VRN4750A Module</source>
        <translation>VRN4750A 模块</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>EnginePage</name>
    <message>
        <source>Generator freqwency</source>
        <translation>发电机频率</translation>
    </message>
    <message>
        <source>Crank disconnect on gen freq.</source>
        <translation>起动马达分离频率</translation>
    </message>
    <message>
        <source>Magnetic pickup</source>
        <translation>磁传感器</translation>
    </message>
    <message>
        <source>Crank disconnect on mag.pickup</source>
        <translation>起动马达分离转速</translation>
    </message>
    <message>
        <source>    Crank disconnect on oil pressure</source>
        <translation>    起动马达分离时发电机油压</translation>
    </message>
    <message>
        <source>Crank disconnect on oil press.</source>
        <translation>起动马达分离油压</translation>
    </message>
    <message>
        <source>Check oil pressure prior to starting</source>
        <translation>起动油压检测选择</translation>
    </message>
    <message>
        <source>Oil pressure switch</source>
        <translation>油压开关</translation>
    </message>
    <message>
        <source>Overshoot</source>
        <translation>超调</translation>
    </message>
    <message>
        <source>Overspeed overshoot during overshoot timer</source>
        <translation>超调时间内的超速超调</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Crank disconnect</source>
        <translation>起动马达分离</translation>
    </message>
    <message>
        <source>The alarms are hidden because you have not enabled &apos;Magnetic Pickup&apos; on the &apos;misc&apos; page.</source>
        <translation>由于未在“杂项”页中激活“磁传感器”，以下报警已隐藏。</translation>
    </message>
    <message>
        <source>Engine under speed settings</source>
        <translation>发动机欠速设置</translation>
    </message>
    <message>
        <source>    Under speed shutdown</source>
        <translation>    欠速报警停机</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>跳闸阈值</translation>
    </message>
    <message>
        <source>     Under speed pre-alarm</source>
        <translation>     欠速预警</translation>
    </message>
    <message>
        <source>Pre-alarm trip</source>
        <translation>预警跳闸阈值</translation>
    </message>
    <message>
        <source>Pre-alarm return</source>
        <translation>预警返回阈值</translation>
    </message>
    <message>
        <source>Engine over speed settings</source>
        <translation>发动机超速设置</translation>
    </message>
    <message>
        <source>     Over speed pre-allarm</source>
        <translation>     超速预警</translation>
    </message>
    <message>
        <source>Pre alarm return</source>
        <translation>预警返回阈值</translation>
    </message>
    <message>
        <source>Over speed shutdown</source>
        <translation>超速报警停机</translation>
    </message>
    <message>
        <source>Over volts trip</source>
        <translation>过压跳闸阈值</translation>
    </message>
    <message>
        <source>Magnetic pickup alarms</source>
        <translation>磁传感器报警</translation>
    </message>
    <message>
        <source>Loss of speed signal</source>
        <translation>速度信号丢失</translation>
    </message>
    <message>
        <source>Speed settings</source>
        <translation>速度设置</translation>
    </message>
    <message>
        <source>     Plant battery undervolts</source>
        <translation>     蓄电池欠压</translation>
    </message>
    <message>
        <source>Under volts warning</source>
        <translation>欠压警告阈值</translation>
    </message>
    <message>
        <source>Under volts return</source>
        <translation>欠压返回阈值</translation>
    </message>
    <message>
        <source>     Plant battery overvolts</source>
        <translation>     蓄电池过压</translation>
    </message>
    <message>
        <source>Over volts return</source>
        <translation>过压返回阈值</translation>
    </message>
    <message>
        <source>Over volts warning</source>
        <translation>过压警告阈值</translation>
    </message>
    <message>
        <source>     Charge alternator failure</source>
        <translation>     充电发电机失败</translation>
    </message>
    <message>
        <source>Charge alt warning</source>
        <translation>充电失败警告阈值</translation>
    </message>
    <message>
        <source>Plant Battery</source>
        <translation>蓄电池</translation>
    </message>
</context>
<context>
    <name>GeneratorPage</name>
    <message>
        <source>    Shutdown</source>
        <translation>    停机</translation>
    </message>
    <message>
        <source>Under volts trip</source>
        <translation>欠压跳闸阈值</translation>
    </message>
    <message>
        <source>     Pre-alarm</source>
        <translation>     预警</translation>
    </message>
    <message>
        <source>Pre-alarm trip</source>
        <translation>预警跳闸阈值</translation>
    </message>
    <message>
        <source>Loading voltage</source>
        <translation>带载电压</translation>
    </message>
    <message>
        <source>Pre alarm return</source>
        <translation>预警返回阈值</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>停机</translation>
    </message>
    <message>
        <source>Over volts trip</source>
        <translation>过压跳闸阈值</translation>
    </message>
    <message>
        <source>Generator under voltage</source>
        <translation>发电机欠压</translation>
    </message>
    <message>
        <source>Generator over voltage</source>
        <translation>发电机过压</translation>
    </message>
    <message>
        <source>Generator under voltage settings </source>
        <translation>发电机电压报警</translation>
    </message>
    <message>
        <source>Under frequency trip</source>
        <translation>欠频跳闸阈值</translation>
    </message>
    <message>
        <source>Loading frequency</source>
        <translation>带载频率</translation>
    </message>
    <message>
        <source>Over frequency trip</source>
        <translation>过频跳闸阈值</translation>
    </message>
    <message>
        <source>Generator under frequency</source>
        <translation>发电机欠频</translation>
    </message>
    <message>
        <source>Generator over frequency</source>
        <translation>发电机过频</translation>
    </message>
    <message>
        <source>Generator frequency alarms </source>
        <translation>发电机频率报警</translation>
    </message>
    <message>
        <source>under Current</source>
        <translation>欠流</translation>
    </message>
    <message>
        <source>Generator current</source>
        <translation>发电机电流</translation>
    </message>
    <message>
        <source>CT prinary (L1,L2,L3)</source>
        <translation>电流互感器一次侧 (L1,L2,L3)</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Generator full load rating</source>
        <translation>发电机额定负载电流</translation>
    </message>
    <message>
        <source>     Delayed overcurrent</source>
        <translation>     延时过载电流</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>跳闸阈值</translation>
    </message>
    <message>
        <source>Time multiplier</source>
        <translation>时间倍数</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Over current</source>
        <translation>过流</translation>
    </message>
    <message>
        <source>Current / Power</source>
        <translation>电流/功率</translation>
    </message>
    <message>
        <source>Shutdown ≤ pre-alarm ≤ loading voltage:
moving one level moves the others along.</source>
        <translation>停机 ≤ 预警 ≤ 带载电压：
移动其中一个值时，其余值随之移动。</translation>
    </message>
    <message>
        <source>Shutdown &lt; pre-alarm &lt; loading frequency:
moving one level moves the others along.</source>
        <translation>停机 &lt; 预警 &lt; 带载频率：
移动其中一个值时，其余值随之移动。</translation>
    </message>
</context>
<context>
    <name>InputsPage</name>
    <message>
        <source>Sender type</source>
        <translation>传感器类型</translation>
    </message>
    <message>
        <source>      Pre-alarm</source>
        <translation>      预警</translation>
    </message>
    <message>
        <source>Pre-alarm trip</source>
        <translation>预警跳闸阈值</translation>
    </message>
    <message>
        <source>Pre alarm return</source>
        <translation>预警返回阈值</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>停机</translation>
    </message>
    <message>
        <source>Shutdown level</source>
        <translation>停机阈值</translation>
    </message>
    <message>
        <source>Oil pressure input1</source>
        <translation>油压输入1</translation>
    </message>
    <message>
        <source>Engine temperature input1</source>
        <translation>发动机温度输入</translation>
    </message>
    <message>
        <source>     Fuel level alarm</source>
        <translation>     燃油液位警告阈值</translation>
    </message>
    <message>
        <source>Low level waming</source>
        <translation>低油位警告</translation>
    </message>
    <message>
        <source>     Fuel pump control</source>
        <translation>     燃油泵控制</translation>
    </message>
    <message>
        <source>Fuel pump on</source>
        <translation>燃油泵开启</translation>
    </message>
    <message>
        <source>Fuel pump off</source>
        <translation>燃油泵关闭</translation>
    </message>
    <message>
        <source>Fuel level input</source>
        <translation>燃油位输入</translation>
    </message>
    <message>
        <source>Oil pressure input2</source>
        <translation>油压输入2</translation>
    </message>
    <message>
        <source>Pre-alarm</source>
        <translation>预警</translation>
    </message>
    <message>
        <source>high temp Warn</source>
        <translation>高温警告</translation>
    </message>
    <message>
        <source>Temp range</source>
        <translation>温度范围</translation>
    </message>
    <message>
        <source>high temp(Start the air condition)</source>
        <translation>高温(起动空调)</translation>
    </message>
    <message>
        <source>high temp return</source>
        <translation>高温返回</translation>
    </message>
    <message>
        <source>Ambient temperature input</source>
        <translation>机房温度输入</translation>
    </message>
    <message>
        <source>Analogue inputs</source>
        <translation>模拟量输入</translation>
    </message>
    <message>
        <source>Digital input %1</source>
        <translation>输入口%1</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>触点</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有效时段</translation>
    </message>
    <message>
        <source>Alarm name</source>
        <translation>报警名称</translation>
    </message>
    <message>
        <source>Digital inputs 1-3</source>
        <translation>开关量输入1-3</translation>
    </message>
    <message>
        <source>Digital inputs 4-6</source>
        <translation>开关量输入4-6</translation>
    </message>
    <message>
        <source>Pile volt Set</source>
        <translation>电池组电压设置</translation>
    </message>
    <message>
        <source>Over Volt</source>
        <translation>过压</translation>
    </message>
    <message>
        <source>under Volt</source>
        <translation>欠压</translation>
    </message>
    <message>
        <source>Charge completion time</source>
        <translation>充电完成时间</translation>
    </message>
    <message>
        <source>Pile volt input</source>
        <translation>电池组电压输入</translation>
    </message>
</context>
<context>
    <name>LabelFormats</name>
    <message>
        <source>%1V Ph-N</source>
        <translation>%1V Ph-N</translation>
    </message>
    <message>
        <source>%1Hz</source>
        <translation>%1Hz</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>%1RPM</source>
        <translation>%1RPM</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>%1V</source>
        <translation>%1V</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1m</translation>
    </message>
    <message>
        <source>%1 Bar     %2 PSI     %3 KPa</source>
        <translation>%1 Bar     %2 PSI     %3 KPa</translation>
    </message>
    <message>
        <source>%1Bar     %2PSI      %3KPa</source>
        <translation>%1Bar     %2PSI      %3KPa</translation>
    </message>
    <message>
        <source>%1°C        %2°F</source>
        <translation>%1°C        %2°F</translation>
    </message>
    <message>
        <source>%1%    %2A</source>
        <translation>%1%    %2A</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
    <message>
        <source>%1m  %2s</source>
        <translation>%1m  %2s</translation>
    </message>
    <message>
        <source>%1h  %2m  %3s</source>
        <translation>%1h  %2m  %3s</translation>
    </message>
</context>
<context>
    <name>LedPage</name>
    <message>
        <source>LED indicators</source>
        <translation>LED指示灯</translation>
    </message>
    <message>
        <source>LED %1</source>
        <translation>LED%1</translation>
    </message>
</context>
<context>
    <name>MainsPage</name>
    <message>
        <source>Mains under voltage</source>
        <translation>市电欠压</translation>
    </message>
    <message>
        <source>Under volts trip</source>
        <translation>欠压跳闸阈值</translation>
    </message>
    <message>
        <source>Under volts return</source>
        <translation>欠压返回阈值</translation>
    </message>
    <message>
        <source>Mains over voltage</source>
        <translation>市电过压</translation>
    </message>
    <message>
        <source>Over volts return</source>
        <translation>过压返回阈值</translation>
    </message>
    <message>
        <source>Over volts trip</source>
        <translation>过压跳闸阈值</translation>
    </message>
    <message>
        <source>Mains under frequency</source>
        <translation>市电欠频</translation>
    </message>
    <message>
        <source>Under frequency trip</source>
        <translation>欠频跳闸阈值</translation>
    </message>
    <message>
        <source>Under frequency return</source>
        <translation>欠频返回阈值</translation>
    </message>
    <message>
        <source>Mains over frequency</source>
        <translation>市电过频</translation>
    </message>
    <message>
        <source>Over frequency return</source>
        <translation>过频返回阈值</translation>
    </message>
    <message>
        <source>Over frequency trip</source>
        <translation>过频跳闸阈值</translation>
    </message>
    <message>
        <source>Mains Have the electricity rule</source>
        <translation>市电有电规则</translation>
    </message>
    <message>
        <source>The A# must have the electricity</source>
        <translation>A相必须有电</translation>
    </message>
    <message>
        <source>Can&apos;t lack the B# and C#</source>
        <translation>B、C相不能缺相</translation>
    </message>
    <message>
        <source>Can lack a(B# or C#)</source>
        <translation>B、C相可以缺一相</translation>
    </message>
    <message>
        <source>Can lack two (B# and C#)</source>
        <translation>B、C相可以缺两相</translation>
    </message>
    <message>
        <source>The A# can have a power fail</source>
        <translation>A相可以缺相</translation>
    </message>
    <message>
        <source>Can lack a(A# or B# or C#)</source>
        <translation>A、B、C相可以缺一相</translation>
    </message>
    <message>
        <source>Can lack two(A# or B# or C#)</source>
        <translation>A、B、C相可以缺两相</translation>
    </message>
</context>
<context>
    <name>MiscPage</name>
    <message>
        <source>Sensing</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Generator</source>
        <translation>发电</translation>
    </message>
    <message>
        <source>poles</source>
        <translation>极</translation>
    </message>
    <message>
        <source>Magnetic pickup</source>
        <translation>磁传感器</translation>
    </message>
    <message>
        <source>flywheel teeth</source>
        <translation>飞轮齿数</translation>
    </message>
    <message>
        <source>AC System</source>
        <translation>交流系统</translation>
    </message>
    <message>
        <source>Mains AC System</source>
        <translation>市电交流系统</translation>
    </message>
    <message>
        <source>Gens AC System</source>
        <translation>发电交流系统</translation>
    </message>
    <message>
        <source>      VT ratio</source>
        <translation>      电压互感器变比</translation>
    </message>
    <message>
        <source>V AC Ph-N</source>
        <translation>V AC 相-中性</translation>
    </message>
    <message>
        <source>Number of start attempts</source>
        <translation>起动次数</translation>
    </message>
    <message>
        <source>Enable fast loading feature</source>
        <translation>快速起动模式选择</translation>
    </message>
</context>
<context>
    <name>ModulePage</name>
    <message>
        <source>Module Type</source>
        <translation>模块类型</translation>
    </message>
    <message>
        <source>Module Address</source>
        <translation>模块地址</translation>
    </message>
    <message>
        <source>Current</source>
        <comment>module address</comment>
        <translation>当前模块地址</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>module address</comment>
        <translation>模块地址设置</translation>
    </message>
    <message>
        <source>VRN4750A Module</source>
        <translation>VRN4750A 模块</translation>
    </message>
    <message>
        <source>Electrify mode set</source>
        <translation>上电模式设置</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停机</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Nighttime Not Start</source>
        <translation>夜间不起动</translation>
    </message>
    <message>
        <source>Keep on time</source>
        <translation>持续时间</translation>
    </message>
    <message>
        <source>Beginning time(h:m)</source>
        <translation>开始时间(时:分)</translation>
    </message>
    <message>
        <source>Configuration description</source>
        <translation>配置描述</translation>
    </message>
</context>
<context>
    <name>OptionLists</name>
    <message>
        <source>3 phase,4 wire</source>
        <translation>3相4线</translation>
    </message>
    <message>
        <source>3 phase,3 wire</source>
        <translation>3相3线</translation>
    </message>
    <message>
        <source>Single phase,2 wire</source>
        <translation>单相2线</translation>
    </message>
    <message>
        <source>2 phase,3 wire</source>
        <translation>2相3线</translation>
    </message>
    <message>
        <source>Not user</source>
        <translation>不使用</translation>
    </message>
    <message>
        <source>Digital close for low fuel level</source>
        <translation>数字输入低有效</translation>
    </message>
    <message>
        <source>Digital open for low fuel level</source>
        <translation>数字输入高有效</translation>
    </message>
    <message>
        <source>VDO Ohm range (10-180)</source>
        <translation>VDO Ohm range (10-180)</translation>
    </message>
    <message>
        <source>VDO Tube type (90-0)</source>
        <translation>VDO Tube type (90-0)</translation>
    </message>
    <message>
        <source>US Ohm range (240-33)</source>
        <translation>US Ohm range (240-33)</translation>
    </message>
    <message>
        <source>GM Ohm range (0-90)</source>
        <translation>GM Ohm range (0-90)</translation>
    </message>
    <message>
        <source>GM Ohm range (0-30)</source>
        <translation>GM Ohm range Ohm range (0-30)</translation>
    </message>
    <message>
        <source>Ford (73-10)</source>
        <translation>Ford (73-10)</translation>
    </message>
    <message>
        <source>NKZR12/24-1-04 Ohm range (100-0)</source>
        <translation>NKZR12/24-1-04 Ohm range (100-0)</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>用户自定义</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>不使用</translation>
    </message>
    <message>
        <source>Digital closed for low pressure</source>
        <translation>数字输入低有效</translation>
    </message>
    <message>
        <source>Digital open for low pressure</source>
        <translation>数字输入高有效</translation>
    </message>
    <message>
        <source>VDO 5 bar</source>
        <translation>VDO 5 bar</translation>
    </message>
    <message>
        <source>VDO 10 bar</source>
        <translation>VDO 10 bar</translation>
    </message>
    <message>
        <source>Datcon 5 bar</source>
        <translation>Datcon 5 bar</translation>
    </message>
    <message>
        <source>Datcon 10 bar</source>
        <translation>Datcon 10 bar</translation>
    </message>
    <message>
        <source>Datcon 7 bar</source>
        <translation>Datcon 7 bar</translation>
    </message>
    <message>
        <source>QWX 10 bar</source>
        <translation>QWX 10 bar</translation>
    </message>
    <message>
        <source>CMB812</source>
        <translation>CMB812</translation>
    </message>
    <message>
        <source>QWH 10 bar</source>
        <translation>QWH 10 bar</translation>
    </message>
    <message>
        <source>Curtis</source>
        <translation>Curtis</translation>
    </message>
    <message>
        <source>QWD 10 bar</source>
        <translation>QWD 10 bar</translation>
    </message>
    <message>
        <source>Digital closed for high temperature</source>
        <translation>数字输入低有效</translation>
    </message>
    <message>
        <source>Digital open for high temperature</source>
        <translation>数字输入高有效</translation>
    </message>
    <message>
        <source>VDO 120 degrees C</source>
        <translation>VDO 120 degrees C</translation>
    </message>
    <message>
        <source>Datcon high</source>
        <translation>Datcon high</translation>
    </message>
    <message>
        <source>Datcon low</source>
        <translation>Datcon low</translation>
    </message>
    <message>
        <source>QWX 120 degrees C</source>
        <translation>QWX 120 degrees C</translation>
    </message>
    <message>
        <source>Cummins</source>
        <translation>Cummins</translation>
    </message>
    <message>
        <source>QWH 120 degrees C</source>
        <translation>QWH 120 degrees C</translation>
    </message>
    <message>
        <source>QWD 120 degrees C</source>
        <translation>QWD 120 degrees C</translation>
    </message>
    <message>
        <source>Pt100</source>
        <translation>Pt100</translation>
    </message>
    <message>
        <source>User configured</source>
        <translation>用户自定义</translation>
    </message>
    <message>
        <source>Alarm mute</source>
        <translation>报警静音</translation>
    </message>
    <message>
        <source>Alarm inhibit</source>
        <translation>禁止报警停机</translation>
    </message>
    <message>
        <source>Control at gate</source>
        <translation>门禁输入</translation>
    </message>
    <message>
        <source>Pile under volts</source>
        <translation>电池组电压低输入</translation>
    </message>
    <message>
        <source>Auxiliary mains fail</source>
        <translation>市电异常辅助输入</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Lamp test</source>
        <translation>灯测试</translation>
    </message>
    <message>
        <source>Panel lock</source>
        <translation>面板按键禁止</translation>
    </message>
    <message>
        <source>Remote start off load</source>
        <translation>远程开机（不带载）</translation>
    </message>
    <message>
        <source>Remote start on load</source>
        <translation>远程开机（带载）</translation>
    </message>
    <message>
        <source>Scheduled run inhibit</source>
        <translation>定时开机禁止</translation>
    </message>
    <message>
        <source>Close to activate</source>
        <translation>闭合有效</translation>
    </message>
    <message>
        <source>Open to activate</source>
        <translation>断开有效</translation>
    </message>
    <message>
        <source>Indication</source>
        <translation>指示</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>停机</translation>
    </message>
    <message>
        <source>Electrical trip</source>
        <translation>跳闸停机</translation>
    </message>
    <message>
        <source>Never active</source>
        <translation>无效</translation>
    </message>
    <message>
        <source>Always active</source>
        <translation>一直有效</translation>
    </message>
    <message>
        <source>Active from starting</source>
        <translation>起动开始有效</translation>
    </message>
    <message>
        <source>Active from safety on</source>
        <translation>安全运行结束后有效</translation>
    </message>
    <message>
        <source>High water temperature</source>
        <translation>水温高输入</translation>
    </message>
    <message>
        <source>Low oil pressure</source>
        <translation>油压低输入</translation>
    </message>
    <message>
        <source>High oil temperature</source>
        <translation>油温高输入</translation>
    </message>
    <message>
        <source>High canopy temperature</source>
        <translation>箱温高输入</translation>
    </message>
    <message>
        <source>Low water level</source>
        <translation>水位低输入</translation>
    </message>
    <message>
        <source>Low oil level</source>
        <translation>油位低输入</translation>
    </message>
    <message>
        <source>Overspeed input</source>
        <translation>超速输入</translation>
    </message>
    <message>
        <source>Auxiliary input</source>
        <translation>外部报警输入</translation>
    </message>
    <message>
        <source>Over current input</source>
        <translation>电流过流输入</translation>
    </message>
    <message>
        <source>Half Oil level</source>
        <translation>半油位输入</translation>
    </message>
    <message>
        <source>Low Gas Pressure input</source>
        <translation>燃气压力低报警输入</translation>
    </message>
    <message>
        <source>High Gas Pressure input</source>
        <translation>燃气压力高报警输入</translation>
    </message>
    <message>
        <source>Gas Leakage input</source>
        <translation>燃气泄漏报警输入</translation>
    </message>
    <message>
        <source>Energise</source>
        <translation>常开输出</translation>
    </message>
    <message>
        <source>De-energise</source>
        <translation>常闭输出</translation>
    </message>
    <message>
        <source>Output not used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Air flap relay</source>
        <translation>风门控制</translation>
    </message>
    <message>
        <source>Audible alarm</source>
        <translation>音响报警</translation>
    </message>
    <message>
        <source>Battery high volts</source>
        <translation>电池电压过高</translation>
    </message>
    <message>
        <source>Battery low volts</source>
        <translation>电池电压过低</translation>
    </message>
    <message>
        <source>Wind machine control</source>
        <translation>风机控制</translation>
    </message>
    <message>
        <source>GSM communication failure</source>
        <translation>GSM模块通讯错误</translation>
    </message>
    <message>
        <source>GSM Power</source>
        <translation>GSM模块电源</translation>
    </message>
    <message>
        <source>Start rellay output</source>
        <translation>起动继电器输出</translation>
    </message>
    <message>
        <source>Fuel relay output</source>
        <translation>燃油继电器输出</translation>
    </message>
    <message>
        <source>Calling for scheduled run</source>
        <translation>定时开机有效</translation>
    </message>
    <message>
        <source>Charging alternator failure</source>
        <translation>充电失败</translation>
    </message>
    <message>
        <source>ATS2 control</source>
        <translation>空调ATS控制</translation>
    </message>
    <message>
        <source>ATS1 control</source>
        <translation>主ATS控制&quot;</translation>
    </message>
    <message>
        <source>Common under freq.shutdown</source>
        <translation>公共欠频过频停机报警</translation>
    </message>
    <message>
        <source>Common under freq.WARN</source>
        <translation>公共欠频过频警告报警</translation>
    </message>
    <message>
        <source>Common under voltage shutdown</source>
        <translation>公共欠压过压停机报警</translation>
    </message>
    <message>
        <source>Common under voltage WARN</source>
        <translation>公共欠压过压警告报警</translation>
    </message>
    <message>
        <source>Common alarm</source>
        <translation>公共报警</translation>
    </message>
    <message>
        <source>Common electrical trip alarm</source>
        <translation>公共跳闸报警</translation>
    </message>
    <message>
        <source>Common shutdown alarm</source>
        <translation>公共停机报警</translation>
    </message>
    <message>
        <source>Common WARN alarm</source>
        <translation>公共警告报警</translation>
    </message>
    <message>
        <source>Coolant temp high pre-alarm for</source>
        <translation>高温度警告</translation>
    </message>
    <message>
        <source>Coolant temp high shutdown for</source>
        <translation>高温度停机报警</translation>
    </message>
    <message>
        <source>Cooling timer in progress</source>
        <translation>散热延时正在进行</translation>
    </message>
    <message>
        <source>Digital input 1 active</source>
        <translation>输入口1有效</translation>
    </message>
    <message>
        <source>Digital input 2 active</source>
        <translation>输入口2有效</translation>
    </message>
    <message>
        <source>Digital input 3 active</source>
        <translation>输入口3有效</translation>
    </message>
    <message>
        <source>Digital input 4 active</source>
        <translation>输入口4有效</translation>
    </message>
    <message>
        <source>Digital input 5 active</source>
        <translation>输入口5有效</translation>
    </message>
    <message>
        <source>Digital input 6 active</source>
        <translation>输入口6有效</translation>
    </message>
    <message>
        <source>Emergency Stop</source>
        <translation>紧急停机报警</translation>
    </message>
    <message>
        <source>Energise to stop</source>
        <translation>得电停机输出</translation>
    </message>
    <message>
        <source>Fail to start</source>
        <translation>起动失败报警</translation>
    </message>
    <message>
        <source>Fuel pump control</source>
        <translation>燃油泵控制</translation>
    </message>
    <message>
        <source>Generator available</source>
        <translation>发电有效</translation>
    </message>
    <message>
        <source>Generator high freq pre-alarm</source>
        <translation>发电过频警告</translation>
    </message>
    <message>
        <source>Generator high freq shutdown</source>
        <translation>发电过频停机报警</translation>
    </message>
    <message>
        <source>Generator high voltage pre-alarm</source>
        <translation>发电过压警告</translation>
    </message>
    <message>
        <source>Generator high voltage shutdown</source>
        <translation>发电过压停机</translation>
    </message>
    <message>
        <source>Generator low freq pre-alarm</source>
        <translation>发电欠频警告</translation>
    </message>
    <message>
        <source>Generator low freq shutdown</source>
        <translation>发电欠频停机</translation>
    </message>
    <message>
        <source>Generator low voltage pre-alarm</source>
        <translation>发电欠压警告</translation>
    </message>
    <message>
        <source>Generator low voltage shutdown</source>
        <translation>发电欠压停机</translation>
    </message>
    <message>
        <source>Louvre control</source>
        <translation>百叶窗控制</translation>
    </message>
    <message>
        <source>Low fuel level</source>
        <translation>低燃油位</translation>
    </message>
    <message>
        <source>Loss of speed</source>
        <translation>速度信号丢失</translation>
    </message>
    <message>
        <source>Mains failure</source>
        <translation>市电异常</translation>
    </message>
    <message>
        <source>Mains high frequency</source>
        <translation>市电过频</translation>
    </message>
    <message>
        <source>Mains high voltage</source>
        <translation>市电过压</translation>
    </message>
    <message>
        <source>Mains low frequency</source>
        <translation>市电欠频</translation>
    </message>
    <message>
        <source>Mains low voltage</source>
        <translation>市电欠压</translation>
    </message>
    <message>
        <source>Oil pressure low pre-alarm for 1#</source>
        <translation>低油压1警告</translation>
    </message>
    <message>
        <source>Oil pressure low shutdown for 1#</source>
        <translation>低油压1停机</translation>
    </message>
    <message>
        <source>Oil pressure sender open circuit</source>
        <translation>油压传感器开路</translation>
    </message>
    <message>
        <source>ATS to Mains</source>
        <translation>市电合闸</translation>
    </message>
    <message>
        <source>ATS to Gens</source>
        <translation>发电合闸</translation>
    </message>
    <message>
        <source>Overcurrent pre-alarm</source>
        <translation>过流警告</translation>
    </message>
    <message>
        <source>Overcurrent trip</source>
        <translation>过流跳闸</translation>
    </message>
    <message>
        <source>Overspeed pre-alarm</source>
        <translation>超速警告</translation>
    </message>
    <message>
        <source>Overspeed shutdown</source>
        <translation>超速停机报警</translation>
    </message>
    <message>
        <source>Preheat (during pre-heat timer)</source>
        <translation>预热到起动开始</translation>
    </message>
    <message>
        <source>Preheat (until end of crank)</source>
        <translation>预热到起动结束</translation>
    </message>
    <message>
        <source>Preheat (until end of WARM timer)</source>
        <translation>预热到暖机结束</translation>
    </message>
    <message>
        <source>Preheat (until safety on)</source>
        <translation>预热到安全运行结束</translation>
    </message>
    <message>
        <source>System in Test mode</source>
        <translation>系统在手动试机模式</translation>
    </message>
    <message>
        <source>System in auto mode</source>
        <translation>系统在自动模式</translation>
    </message>
    <message>
        <source>System in manual mode</source>
        <translation>系统在手动模式</translation>
    </message>
    <message>
        <source>System in stop mode</source>
        <translation>系统在停机模式</translation>
    </message>
    <message>
        <source>Underspeed pre-alarm</source>
        <translation>欠速警告</translation>
    </message>
    <message>
        <source>Underspennd shutdown</source>
        <translation>欠速停机</translation>
    </message>
    <message>
        <source>Reserve</source>
        <comment>output function 77</comment>
        <translation>自动停机禁止</translation>
    </message>
    <message>
        <source>Idle control</source>
        <translation>怠速/高速控制</translation>
    </message>
    <message>
        <source>Prepare to provide the oil</source>
        <translation>预供油输出</translation>
    </message>
    <message>
        <source>Raise speed enegised</source>
        <translation>升速输出</translation>
    </message>
    <message>
        <source>Excite generator</source>
        <translation>充磁输出</translation>
    </message>
    <message>
        <source>Drop speed enegised</source>
        <translation>降速输出</translation>
    </message>
    <message>
        <source>Preset to lubricate</source>
        <translation>机油预润滑输出</translation>
    </message>
    <message>
        <source>Ambient temperature Very high</source>
        <translation>机房温度高警告</translation>
    </message>
    <message>
        <source>Oil pressure low pre-alarm for 2#</source>
        <translation>低油压2警告</translation>
    </message>
    <message>
        <source>Oil pressure low shutdown for 2#</source>
        <translation>低油压2停机</translation>
    </message>
    <message>
        <source>Lit</source>
        <translation>点亮</translation>
    </message>
    <message>
        <source>Unlit</source>
        <translation>熄灭</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Runing Time</source>
        <translation>运行时间</translation>
    </message>
    <message>
        <source>Real Time Clock</source>
        <translation>实时时钟</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>OutputsPage</name>
    <message>
        <source>Relay outputs</source>
        <translation>继电器输出</translation>
    </message>
    <message>
        <source>Output %1</source>
        <translation>输出口%1</translation>
    </message>
</context>
<context>
    <name>RegisterMap</name>
    <message>
        <source>Configuration word %1 holds %2, which does not fit %3.</source>
        <translation>配置字%1的值%2超出%3的范围。</translation>
    </message>
    <message>
        <source>The configuration holds %1 words instead of %2.</source>
        <translation>配置包含%1个字，而不是%2个。</translation>
    </message>
</context>
<context>
    <name>SchedulerPage</name>
    <message>
        <source>     Enable exercise scheduler</source>
        <translation>     激活调度程序</translation>
    </message>
    <message>
        <source>Scheduled runs are ON-LINE</source>
        <translation>预定运行时带载</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Start weekly</source>
        <translation>每周起动</translation>
    </message>
    <message>
        <source>Start monthly</source>
        <translation>每月起动</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>起动时间</translation>
    </message>
    <message>
        <source>Run duration</source>
        <translation>运行时长</translation>
    </message>
</context>
<context>
    <name>SmsPage</name>
    <message>
        <source>SMS Enabled</source>
        <translation>短信使能</translation>
    </message>
    <message>
        <source>Telephone number</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Telephone %1</source>
        <translation>电话%1</translation>
    </message>
    <message>
        <source>Maintain</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>Timer Mode</source>
        <translation>计时模式</translation>
    </message>
    <message>
        <source>Maintenance time (hours)</source>
        <translation>维护时间（小时）</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁止</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>停机</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>Start condition</source>
        <translation>起动条件</translation>
    </message>
    <message>
        <source>ATS settings</source>
        <translation>ATS设置</translation>
    </message>
    <message>
        <source>ATS option %1</source>
        <translation>ATS选项%1</translation>
    </message>
    <message>
        <source>Allow to load simultaneity</source>
        <translation>允许同时带载</translation>
    </message>
</context>
<context>
    <name>TimersPage</name>
    <message>
        <source>Start Timers</source>
        <translation>起动定时器</translation>
    </message>
    <message>
        <source>Load/Stopping Timers</source>
        <translation>带载/停机定时器</translation>
    </message>
</context>
<context>
    <name>VrnFile</name>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>无法写入文件%1：%2</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>无法读取文件%1：%2</translation>
    </message>
</context>
<context>
    <name>SettingTable</name>
    <message>
        <source>Ambient temperature pre-alarm</source>
        <translation>机房温度高警告阈值</translation>
    </message>
    <message>
        <source>Ambient temperature range: high temp (start the air condition)</source>
        <translation>机房温度范围：高温(起动空调)</translation>
    </message>
    <message>
        <source>Ambient temperature range: high temp return</source>
        <translation>机房温度范围：高温返回</translation>
    </message>
    <message>
        <source>Ambient temperature sender</source>
        <translation>机房温度传感器</translation>
    </message>
    <message>
        <source>Attemper Run Start Enabled</source>
        <translation>定时开机</translation>
    </message>
    <message>
        <source>Batt high volts delay</source>
        <translation>电池电压高延时</translation>
    </message>
    <message>
        <source>Batt low volts delay</source>
        <translation>电池电压低延时</translation>
    </message>
    <message>
        <source>Charge alternator failure</source>
        <translation>充电发电机失败</translation>
    </message>
    <message>
        <source>Charge completion time</source>
        <translation>充电完成时间</translation>
    </message>
    <message>
        <source>Check oil pressure prior to starting</source>
        <translation>起动油压检测选择</translation>
    </message>
    <message>
        <source>Coolant temperature pre-alarm</source>
        <translation>高水温警告阈值</translation>
    </message>
    <message>
        <source>Coolant temperature sender</source>
        <translation>水温传感器</translation>
    </message>
    <message>
        <source>Coolant temperature shutdown</source>
        <translation>高水温停机阈值</translation>
    </message>
    <message>
        <source>Cooling time</source>
        <translation>散热时间</translation>
    </message>
    <message>
        <source>Crank disconnect on generator frequency</source>
        <translation>起动马达分离时发电机频率</translation>
    </message>
    <message>
        <source>Crank disconnect on oil pressure</source>
        <translation>起动马达分离时发电机油压</translation>
    </message>
    <message>
        <source>Crank disconnect on pickup speed</source>
        <translation>起动马达分离时发电机转速</translation>
    </message>
    <message>
        <source>Crank rest time</source>
        <translation>起动间隔时间</translation>
    </message>
    <message>
        <source>Cranking time</source>
        <translation>起动时间</translation>
    </message>
    <message>
        <source>Cyc Run Start Enabled</source>
        <translation>循环运行开机</translation>
    </message>
    <message>
        <source>Cyc Run stop time</source>
        <translation>循环运行停机时间</translation>
    </message>
    <message>
        <source>Cyc Run work time</source>
        <translation>循环运行工作时间</translation>
    </message>
    <message>
        <source>Energise to stop delay</source>
        <translation>得电停机延时</translation>
    </message>
    <message>
        <source>Fail to stop delay</source>
        <translation>停机失败延时</translation>
    </message>
    <message>
        <source>Fuel level alarm</source>
        <translation>燃油液位警告阈值</translation>
    </message>
    <message>
        <source>Fuel level sender</source>
        <translation>燃油位传感器</translation>
    </message>
    <message>
        <source>Fuel pump control</source>
        <translation>燃油泵控制</translation>
    </message>
    <message>
        <source>Gen. transient delay</source>
        <translation>发电瞬变延时</translation>
    </message>
    <message>
        <source>Generator AC system</source>
        <translation>发电交流制式</translation>
    </message>
    <message>
        <source>Generator over frequency pre-alarm</source>
        <translation>发电过频警告阈值</translation>
    </message>
    <message>
        <source>Generator over frequency shutdown</source>
        <translation>发电过频停机阈值</translation>
    </message>
    <message>
        <source>Generator over voltage pre-alarm</source>
        <translation>发电过压警告阈值</translation>
    </message>
    <message>
        <source>Generator over voltage shutdown</source>
        <translation>发电过压停机阈值</translation>
    </message>
    <message>
        <source>Generator under frequency pre-alarm</source>
        <translation>发电欠频警告阈值</translation>
    </message>
    <message>
        <source>Generator under frequency shutdown</source>
        <translation>发电欠频停机阈值</translation>
    </message>
    <message>
        <source>Generator under voltage pre-alarm</source>
        <translation>发电欠压警告阈值</translation>
    </message>
    <message>
        <source>Generator under voltage shutdown</source>
        <translation>发电欠压停机阈值</translation>
    </message>
    <message>
        <source>Loading frequency</source>
        <translation>带载频率</translation>
    </message>
    <message>
        <source>Loading voltage</source>
        <translation>带载电压</translation>
    </message>
    <message>
        <source>Magnetic pickup alarms</source>
        <translation>磁传感器报警</translation>
    </message>
    <message>
        <source>Mains AC system</source>
        <translation>市电交流制式</translation>
    </message>
    <message>
        <source>Mains Abnormal And Ambient temp high Start Enabled</source>
        <translation>市电异常且室内温度高</translation>
    </message>
    <message>
        <source>Mains Abnormal And Pile Low Volt Start Enabled</source>
        <translation>市电异常且电池组电压低</translation>
    </message>
    <message>
        <source>Mains Abnormal Start Enabled</source>
        <translation>市电异常起动</translation>
    </message>
    <message>
        <source>Mains over frequency</source>
        <translation>市电过频</translation>
    </message>
    <message>
        <source>Mains over voltage</source>
        <translation>市电过压</translation>
    </message>
    <message>
        <source>Mains transient delay</source>
        <translation>市电瞬变延时</translation>
    </message>
    <message>
        <source>Mains under frequency</source>
        <translation>市电欠频</translation>
    </message>
    <message>
        <source>Mains under voltage</source>
        <translation>市电欠压</translation>
    </message>
    <message>
        <source>Maintenance timer mode</source>
        <translation>维护定时方式</translation>
    </message>
    <message>
        <source>Night time: keep on time</source>
        <translation>夜间：保持时间</translation>
    </message>
    <message>
        <source>Oil pressure 1 pre-alarm</source>
        <translation>低油压1警告阈值</translation>
    </message>
    <message>
        <source>Oil pressure 1 shutdown</source>
        <translation>低油压1停机阈值</translation>
    </message>
    <message>
        <source>Oil pressure 2 pre-alarm</source>
        <translation>低油压2警告阈值</translation>
    </message>
    <message>
        <source>Oil pressure 2 shutdown</source>
        <translation>低油压2停机阈值</translation>
    </message>
    <message>
        <source>Oil pressure sender 1</source>
        <translation>油压传感器1</translation>
    </message>
    <message>
        <source>Oil pressure sender 2</source>
        <translation>油压传感器2</translation>
    </message>
    <message>
        <source>Over speed pre-alarm</source>
        <translation>超速警告阈值</translation>
    </message>
    <message>
        <source>Over speed shutdown</source>
        <translation>超速停机阈值</translation>
    </message>
    <message>
        <source>Over-current action</source>
        <translation>过流动作</translation>
    </message>
    <message>
        <source>Over-current trip</source>
        <translation>过流跳闸阈值</translation>
    </message>
    <message>
        <source>Overspeed overshoot</source>
        <translation>超速超调时间</translation>
    </message>
    <message>
        <source>Pile charge Lowest time</source>
        <translation>电池组最短充电时间</translation>
    </message>
    <message>
        <source>Pile over volt</source>
        <translation>电池组过压</translation>
    </message>
    <message>
        <source>Pile under volt</source>
        <translation>电池组欠压</translation>
    </message>
    <message>
        <source>Plant battery over volts</source>
        <translation>蓄电池过压</translation>
    </message>
    <message>
        <source>Plant battery under volts</source>
        <translation>蓄电池欠压</translation>
    </message>
    <message>
        <source>Pre-heat</source>
        <translation>预热时间</translation>
    </message>
    <message>
        <source>Remote Start Enabled</source>
        <translation>远端开机输入</translation>
    </message>
    <message>
        <source>Return delay</source>
        <translation>返回延时</translation>
    </message>
    <message>
        <source>SMS enabled</source>
        <translation>短信使能</translation>
    </message>
    <message>
        <source>Safety on delay</source>
        <translation>安全运行延时</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>起动延时</translation>
    </message>
    <message>
        <source>Start idle time</source>
        <translation>起动怠速时间</translation>
    </message>
    <message>
        <source>Stop idle time</source>
        <translation>停机怠速时间</translation>
    </message>
    <message>
        <source>Under current</source>
        <translation>欠流</translation>
    </message>
    <message>
        <source>Under speed pre-alarm</source>
        <translation>欠速警告阈值</translation>
    </message>
    <message>
        <source>Under speed shutdown</source>
        <translation>欠速停机阈值</translation>
    </message>
    <message>
        <source>Warming up time</source>
        <translation>暖机时间</translation>
    </message>
</context>
</TS>
